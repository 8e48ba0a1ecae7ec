/*
 * Keeps the world edges of the visible screen in statics and tests or clamps positions against
 * them. InitHit has to run before the screen tests mean anything: the edges start at 0, and it
 * projects the screen corners onto the field through MyMath::ScreenToField. The two Adjust clamps
 * share ClampInto and change the caller's position, while the other screen tests only read the
 * edges. The rectangle and circle tests depend on their arguments alone.
 */
#include "game/core/Hit.h"

#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "game/core/MyMath.h"

namespace game {

void Hit::InitHit() {
  screenW = static_cast<float>(engine::Screen::width());
  screenH = static_cast<float>(engine::Screen::height());
  engine::Camera* camera = MyMath::FindMainCamera();
  // Assigned before the null test, so a scene without a camera does not keep the previous scene's
  // one.
  mainCamera = camera;
  if (!camera) {
    engine::Debug::LogWarning("Hit: no main camera in this scene; the play-field edges are left as they were");
    return;
  }
  screenTopLeftOfWorld = MyMath::ScreenToField(*camera, 0.0f, screenH);
  screenTopRightOfWorld = MyMath::ScreenToField(*camera, screenW, screenH);
  screenBottomLeftOfWorld = MyMath::ScreenToField(*camera, 0.0f, 0.0f);
  screenBottomRightOfWorld = MyMath::ScreenToField(*camera, screenW, 0.0f);
  tapScreenBottom = MyMath::ScreenToField(*camera, 0.0f, MyMath::TAP_BOTTOM_RATIO * screenH).z;
  screenLeft = screenTopLeftOfWorld.x;
  screenRight = screenTopRightOfWorld.x;
  screenTop = screenTopLeftOfWorld.z;
  screenBottom = screenBottomLeftOfWorld.z;
}

bool Hit::HitRectRect(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2) {
  return x1 < x2 + w2 && x2 < x1 + w1 && y1 < y2 + h2 && y2 < y1 + h1;
}

bool Hit::HitPointRect(float x1, float y1, float x2, float y2, float w2, float h2) {
  return x1 > x2 && x1 < x2 + w2 && y1 > y2 && y1 < y2 + h2;
}

bool Hit::HitPointRect(engine::Vector2 point, engine::Rect rect) {
  return HitPointRect(point.x, point.y, rect.x, rect.y, rect.width, rect.height);
}

// Compares squared distances to avoid a square root: radii 2 and 3 with centres (0, 0) and (3, 4)
// give 25 <= 25, a hit.
bool Hit::HitCircleCirlce(float x1, float y1, float r1, float x2, float y2, float r2) {
  const float dx = x2 - x1;
  const float dy = y2 - y1;
  const float reach = r1 + r2;
  return dx * dx + dy * dy <= reach * reach;
}

// The axes are handled independently, so a corner sets two bits: with left -5 and top 10, x -7 and
// z 12 become -5 and 10, and the result is 1 | 4 = 5. A position exactly on a limit counts as
// inside.
int Hit::ClampInto(engine::Vector3& position, float left, float right, float top, float bottom) {
  int sides = 0;
  if (position.x < left) {
    position.x = left;
    sides |= SIDE_LEFT;
  }
  if (position.x > right) {
    position.x = right;
    sides |= SIDE_RIGHT;
  }
  if (position.z > top) {
    position.z = top;
    sides |= SIDE_TOP;
  }
  if (position.z < bottom) {
    position.z = bottom;
    sides |= SIDE_BOTTOM;
  }
  return sides;
}

int Hit::HitTapScreenOutAdjust(engine::Vector3& position, float ofTop, float ofBottom, float ofLeft, float ofRight) {
  // Offsets are added as signed values: keeping an object 1 unit inside takes ofLeft 1 and
  // ofBottom 1, but ofRight -1 and ofTop -1.
  return ClampInto(position, screenLeft + ofLeft, screenRight + ofRight, screenTop + ofTop, tapScreenBottom + ofBottom);
}

int Hit::HitScreenOutAdjust(engine::Vector3& position) {
  return ClampInto(position, screenLeft, screenRight, screenTop, screenBottom);
}

bool Hit::HitScreenOutObject(engine::Vector3 position) {
  return position.x < screenLeft || position.x > screenRight || position.z > screenTop ||
         position.z < screenBottom - SCREEN_OUT_MARGIN;
}

bool Hit::HitScreenOutObject(float x, float z) {
  return x < screenLeft || x > screenRight || z > screenTop || z < screenBottom;
}

bool Hit::HitAttackArea(float x, float z) {
  // With the bottom at -10 and the top at 10, the lower limit is -10 + 20 * 0.25 = -5.
  return screenLeft <= x && x <= screenRight && z <= screenTop &&
         z >= screenBottom + (screenTop - screenBottom) * 0.25f;
}

bool Hit::HitScreenOutSurplus(float x, float z) {
  return x < screenLeft - SCREEN_OUT_MARGIN || z > screenTop + SCREEN_OUT_MARGIN ||
         x > screenRight + SCREEN_OUT_MARGIN || z < screenBottom - SCREEN_OUT_MARGIN;
}

bool Hit::HitScreenOutSurplus(engine::Vector3 position) { return HitScreenOutSurplus(position.x, position.z); }

void Hit::Reset() {
  screenW = screenH = 0;
  screenTopLeftOfWorld = screenTopRightOfWorld = engine::Vector3(0.0f);
  screenBottomLeftOfWorld = screenBottomRightOfWorld = engine::Vector3(0.0f);
  screenLeft = screenRight = screenTop = screenBottom = tapScreenBottom = 0;
  mainCamera.Reset();
}

}  // namespace game
