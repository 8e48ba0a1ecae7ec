/*
 * Places an object at a side, corner or centre of a camera's view. Reposition finds the camera,
 * turns the side and offset into a viewport point, and converts that to a world position.
 */
#include "engine/ui/UIAnchor.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRegistry.h"

namespace engine {

Vector2 UIAnchor::ViewportPoint() const {
  Vector2 p(0.5f, 0.5f);
  switch (side) {
    case Side::Center:
      break;
    case Side::TopLeft:
      p = {0, 1};
      break;
    case Side::Top:
      p = {0.5f, 1};
      break;
    case Side::TopRight:
      p = {1, 1};
      break;
    case Side::Left:
      p = {0, 0.5f};
      break;
    case Side::Right:
      p = {1, 0.5f};
      break;
    case Side::BottomLeft:
      p = {0, 0};
      break;
    case Side::Bottom:
      p = {0.5f, 0};
      break;
    case Side::BottomRight:
      p = {1, 0};
      break;
  }
  // TopRight with an offset of (-0.1, 0) gives (0.9, 1). The sum is not clamped, so a point may
  // lie outside the view.
  return p + relativeOffset;
}

Camera* UIAnchor::FindCamera() const {
  if (Camera* c = uiCamera.Get()) return c;
  if (Camera* c = gameObject().GetComponentInParent<Camera>()) return c;
  const int layer = gameObject().layer;
  // Shifting by a negative count or by 32 or more is undefined, so a layer outside 0..31 is
  // treated as layer 0. Layer 5 gives the mask bit 32.
  const uint32_t bit = layer >= 0 && layer < 32 ? 1u << layer : 1u;
  for (UICamera* ui : UIRegistry::Cameras())
    if (Camera* c = ui->camera(); c && (c->cullingMask & bit)) return c;
  return nullptr;
}

void UIAnchor::Reposition() {
  const Camera* camera = FindCamera();
  if (!camera) {
    reportedNoCamera_.Error("UIAnchor '" + name() + "': no camera to anchor to; left in place");
    return;
  }
  const Vector2 v = ViewportPoint();
  // The current depth is read back and used again for the new point, so the move changes where the
  // object appears but not its distance from the camera.
  const float distance = camera->WorldToViewportPoint(transform().position()).z;
  const Vector3 p = camera->ViewportToWorldPoint(Vector3(v.x, v.y, distance));
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
    reportedBadPoint_.Error("UIAnchor '" + name() + "': offset gives no usable point; left in place");
    return;
  }
  transform().setPosition(p);
}

void UIAnchor::OnEnable() { UIRegistry::Add(*this); }
void UIAnchor::OnDisable() { UIRegistry::Remove(*this); }
void UIAnchor::OnDestroy() { UIRegistry::Remove(*this); }

}  // namespace engine
