/*
 * Drives the Camera on the same object as an orthographic UI camera. Awake makes sure there is a
 * Camera and sets its projection; enabling and disabling keep the UIRegistry list current, which
 * Find and AllByDepth search. The Camera is looked up on each use, so the accessors have fallbacks
 * for when it is missing.
 */
#include "engine/ui/UICamera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRegistry.h"
#include "engine/ui/UIRoot.h"

namespace engine {

Camera* UICamera::camera() const { return gameObject().GetComponent<Camera>(); }

Vector3 UICamera::ScreenToWorldPoint(Vector3 screen) const {
  if (const Camera* c = camera()) return c->ScreenToWorldPoint(screen);
  reportedNoCamera_.Error("UICamera '" + name() + "': no Camera on its object; screen points map to the origin");
  return Vector3(0, 0, 0);
}

uint32_t UICamera::cullingMask() const {
  const Camera* c = camera();
  return c ? c->cullingMask : 0u;
}

float UICamera::depth() const {
  const Camera* c = camera();
  return c ? c->depth : 0.0f;
}

void UICamera::UpdateProjection() {
  Camera* c = camera();
  if (!c) return;
  c->orthographic = true;
  c->isUiCamera = true;
  const UIRoot* root = gameObject().GetComponentInParent<UIRoot>();
  // Half the view height in world units: an active height of 640 under a root scale of 0.01 gives
  // 3.2. Without a root, a 960-pixel screen gives 480; the minimum of 1 keeps the size above zero.
  if (root)
    c->orthographicSize = static_cast<float>(root->activeHeight()) * 0.5f * root->transform().lossyScale().y;
  else
    c->orthographicSize = static_cast<float>(std::max(Screen::height(), 1)) * 0.5f;
}

UICamera* UICamera::Find(const std::string& objectName) {
  for (UICamera* c : UIRegistry::Cameras())
    if (c->name() == objectName) return c;
  return nullptr;
}

std::vector<UICamera*> UICamera::AllByDepth() {
  std::vector<UICamera*> out;
  for (UICamera* c : UIRegistry::Cameras()) {
    const Camera* cam = c->camera();
    if (cam && cam->isActiveAndEnabled()) out.push_back(c);
  }
  // The registry is in creation order already; a stable sort keeps it for equal depths.
  std::stable_sort(out.begin(), out.end(),
                   [](const UICamera* a, const UICamera* b) { return a->depth() < b->depth(); });
  return out;
}

void UICamera::Awake() {
  Camera* c = camera();
  if (!c) {
    // A camera added here draws just its own object's layer, or layer 0 if that is outside 0..31.
    // A Camera already present keeps its clip planes, clear flags and mask; UpdateProjection then
    // changes its projection.
    c = gameObject().AddComponent<Camera>();
    c->nearClipPlane = -10.0f;
    c->farClipPlane = 10.0f;
    c->clearFlags = CameraClearFlags::Depth;
    const int layer = gameObject().layer;
    c->cullingMask = layer >= 0 && layer < 32 ? 1u << layer : 1u;
  }
  UpdateProjection();
}

void UICamera::OnEnable() { UIRegistry::Add(*this); }
void UICamera::OnDisable() { UIRegistry::Remove(*this); }
void UICamera::OnDestroy() { UIRegistry::Remove(*this); }

}  // namespace engine
