#pragma once

namespace content {

// The development aids' content: the small-enemy flip-book picture "enemy_zako_tex" (8 x 8 cells
// of 32 pixels: row n holds small enemy n, columns 0..3 its spin, 4..7 its glow) and what the
// test scene "test" holds besides its driver: a flip-book sprite played by the component `test`
// and the frame-rate box. No menu leads to the scene; `--scene test` does.
struct DevAidScene {
  static constexpr const char* kSceneName = "test";
  // The flip-book picture and the sprite's material.
  static void Register();
  // The scene's aids, after its driver and camera.
  static void BuildAids();
};

}  // namespace content
