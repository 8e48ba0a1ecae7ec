#pragma once

namespace content {

// The small menu scenes that open from the title: "credit" (the credits roll on a clipping
// "ScrollPanel" under the UI camera) and "tutorial". Each has its driver, the title's sky and a
// UI tree like the title's.
struct MenuScenes {
  static void Register();
};

}  // namespace content
