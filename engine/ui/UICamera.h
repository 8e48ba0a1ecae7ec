#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LogOnce.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;

// Marks the Camera on the same object as a UI camera: orthographic, drawn after every 3D camera,
// spanning its UI root's height (see UIRoot). Its Camera's cullingMask picks the layers whose
// widgets it draws and its depth orders it among the UI cameras. A Camera is added at creation
// when the object has none, set up for the UI (clip planes -10..10, depth-only clear, culling the
// object's own layer).
class UICamera : public Behaviour {
 public:
  bool IsScript() const override { return false; }

  // The Camera on this object; null only if it was removed.
  Camera* camera() const;
  // Screen pixels (origin bottom-left) to the world point on the camera's plane (screen z is the
  // distance in front). Without a camera: logged once, the origin.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  uint32_t cullingMask() const;
  float depth() const;

  // Keeps the camera orthographic over its UI root: half the root's height in world units, or half
  // the screen's height (one unit per pixel) when there is no root above. The UI system calls it
  // every frame.
  void UpdateProjection();

  // The first UI camera, in creation order, taking part now on an object of that name.
  static UICamera* Find(const std::string& objectName);
  // UI cameras taking part now whose Camera is enabled, by depth (ties in creation order): the
  // order they draw in.
  static std::vector<UICamera*> AllByDepth();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  mutable LogOnce reportedNoCamera_;
};

}  // namespace engine
