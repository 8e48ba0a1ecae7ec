#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace game {

// Bounds tests and clamps on the play field (the plane y = 0 under the main camera), a fixed
// margin for removing objects that have left it, and the area in which enemies may fire.
class Hit {
 public:
  // World units outside the screen before a shot or item is removed.
  static constexpr float SCREEN_OUT_MARGIN = 5.0f;
  // Bits returned by the clamps: the edge a position was pulled back from.
  static constexpr int SIDE_LEFT = 1;
  static constexpr int SIDE_RIGHT = 2;
  static constexpr int SIDE_TOP = 4;
  static constexpr int SIDE_BOTTOM = 8;

  // Scene start: recomputes the edges from the main camera.
  static void InitHit();

  // Open rectangles (x, y, width, height) overlap.
  static bool HitRectRect(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2);
  // The point lies strictly inside the rectangle.
  static bool HitPointRect(float x1, float y1, float x2, float y2, float w2, float h2);
  static bool HitPointRect(engine::Vector2 point, engine::Rect rect);
  // Circles touching or overlapping.
  static bool HitCircleCirlce(float x1, float y1, float r1, float x2, float y2, float r2);

  // Clamps X and Z into the field above the tap line, each edge moved by its offset.
  static int HitTapScreenOutAdjust(engine::Vector3& position, float ofTop, float ofBottom, float ofLeft, float ofRight);
  // Clamps X and Z into the whole screen.
  static int HitScreenOutAdjust(engine::Vector3& position);
  // Past a side or top edge, or more than the margin below the screen's bottom.
  static bool HitScreenOutObject(engine::Vector3 position);
  // Past any edge, no margin.
  static bool HitScreenOutObject(float x, float z);
  // In the upper three quarters of the screen, where enemies may fire.
  static bool HitAttackArea(float x, float z);
  // More than the margin outside the screen on any side.
  static bool HitScreenOutSurplus(float x, float z);
  static bool HitScreenOutSurplus(engine::Vector3 position);

  static void Reset();

  inline static float screenW = 0;
  inline static float screenH = 0;
  inline static engine::Vector3 screenTopLeftOfWorld{0.0f};
  inline static engine::Vector3 screenTopRightOfWorld{0.0f};
  inline static engine::Vector3 screenBottomLeftOfWorld{0.0f};   // at the screen's bottom edge
  inline static engine::Vector3 screenBottomRightOfWorld{0.0f};  // at the screen's bottom edge
  inline static float screenLeft = 0;
  inline static float screenRight = 0;
  inline static float screenTop = 0;
  inline static float screenBottom = 0;     // the screen's bottom edge
  inline static float tapScreenBottom = 0;  // the tap line
  inline static engine::Ref<engine::Camera> mainCamera;

 private:
  static int ClampInto(engine::Vector3& position, float left, float right, float top, float bottom);
};

}  // namespace game
