#pragma once

#include <array>

#include "engine/core/LogOnce.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace game {

// The play field's edges for gameplay (spawn lines, movement limits) and a table cosine and sine.
// The field is the plane y = 0 under a main camera looking straight down: world X across the
// screen, world Z up it. Its bottom is the tap line, 12.495 % of the screen height above the
// screen's bottom edge (the strip below belongs to the HUD).
class MyMath {
 public:
  // Part of the screen height below the tap line.
  static constexpr float TAP_BOTTOM_RATIO = 0.12495f;
  // (M_PI is taken by the C library's macro.)
  static constexpr float MY_PI = engine::kPi;
  static constexpr int g_SinCos_num = 90;  // steps per quarter turn

  // Scene start: seeds the random generator from the clock (unless a seed was fixed) and
  // recomputes the edges from the main camera.
  static void InitMath();

  static float GetScreenLeftOfWorld() { return screenLeft; }
  static float GetScreenRightOfWorld() { return screenRight; }
  static float GetScreenTopOfWorld() { return screenTop; }
  static float GetScreenBottomOfWorld() { return screenBottom; }

  // Cosine and sine of x radians from the table, truncated to whole degrees.
  static float t_Cos(float x);
  static float t_Sin(float x);

  // The main camera, also while its scene is still being built (its driver starts before the
  // camera has registered itself); null when the scene has none.
  static engine::Camera* FindMainCamera();
  // World point on the plane y = 0 under a screen point (pixels from the bottom-left).
  static engine::Vector3 ScreenToField(const engine::Camera& camera, float x, float y);

  static void Reset();

  inline static float screenW = 0;
  inline static float screenH = 0;
  inline static engine::Vector3 screenTopLeftOfWorld{0.0f};
  inline static engine::Vector3 screenTopRightOfWorld{0.0f};
  inline static engine::Vector3 screenBottomLeftOfWorld{0.0f};   // on the tap line
  inline static engine::Vector3 screenBottomRightOfWorld{0.0f};  // on the tap line
  inline static float screenLeft = 0;
  inline static float screenRight = 0;
  inline static float screenTop = 0;
  inline static float screenBottom = 0;  // the tap line
  inline static engine::Ref<engine::Camera> mainCamera;
  static std::array<float, g_SinCos_num + 1> g_SinCos_table;

 private:
  static void BuildTable();
  inline static engine::LogOnce sWarnedBadAngle;
};

}  // namespace game
