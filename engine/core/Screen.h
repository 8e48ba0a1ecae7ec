#pragma once

namespace engine {

// Screen size in pixels, set by the window or the headless runner.
class Screen {
 public:
  static int width();
  static int height();
  static void SetSize(int w, int h);
};

}  // namespace engine
