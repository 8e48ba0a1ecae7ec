#pragma once

namespace content {

// The scene "title": its driver, a main camera over a sky picture (the one layer drawn behind
// the menu) and the 2D UI tree the title screen puts its sprites under.
class TitleScene {
 public:
  // The sky picture behind the menu, of SkyTextures' eleven.
  static constexpr int kSkyPicture = 0;

  static void Register();
  static void Build();
  // The title's main camera over its drifting sky, for the menu scenes that open from the title.
  static void BuildBackdrop();
};

}  // namespace content
