#pragma once

namespace content {

// The small menu scenes that open from the title: "credit", built as the settings and records
// scenes are (content/MenuScreenScene.h), its roll on the clipping "ScrollPanel", and "tutorial",
// its driver over the title's sky and a UI tree like the title's.
struct MenuScenes {
  static void Register();
};

}  // namespace content
