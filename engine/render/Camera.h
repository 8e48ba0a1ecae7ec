#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// What a camera does to its viewport before drawing: the sky box (RenderSettings::skybox, or the
// background colour when there is none), the background colour, the depth only, or nothing.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A view of the scene. Game space is left-handed with Y up; a camera looks along its transform's
// forward (+Z) with its up (+Y) at the top of the picture. The conversion to GL's right-handed
// clip space happens here, once. Screen points are pixels from the bottom-left of the screen with
// z = distance in front of the camera along its forward axis; viewport points are 0..1 across the
// camera's rect. Cameras register themselves while their object is active.
class Camera : public Component {
 public:
  ~Camera() override;

  float fieldOfView = 60.0f;  // vertical, degrees (perspective)
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;       // half the view height in world units (orthographic)
  float depth = 0.0f;                  // lower depth draws first
  uint32_t cullingMask = 0xFFFFFFFFu;  // bit per layer
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  Rect rect{0, 0, 1, 1};  // normalised viewport, origin bottom-left
  // UI cameras draw after every 3D camera (still by depth among themselves).
  bool isUiCamera = false;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on) { enabled_ = on; }
  bool isActiveAndEnabled() const;

  // The first enabled camera on an active object tagged "MainCamera", in creation order; null if none.
  static Camera* main();
  // Enabled cameras on active objects: 3D cameras by depth, then UI cameras by depth (ties in
  // creation order), as they are drawn.
  static std::vector<Camera*> allCameras();
  static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

  // The viewport in screen pixels, origin bottom-left.
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;  // viewport width / height

  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;  // z = distance in front (negative behind)
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;

  // GL matrices: world (game space) to GL eye space (Z flipped), and eye to clip space.
  glm::mat4 worldToCameraMatrix() const;
  glm::mat4 projectionMatrix() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Sanitised projection values (bad ones logged once per camera).
  float SafeNear() const;
  float SafeFar() const;
  float SafeFov() const;
  float SafeSize() const;
  // Half the view size at distance d in front, in world units.
  Vector2 HalfExtentAt(float distance) const;

  bool enabled_ = true;
  bool registered_ = false;
  void WarnOnce(unsigned bit, const std::string& text) const;
  mutable unsigned warned_ = 0;  // a bit per kind of bad value
};

}  // namespace engine
