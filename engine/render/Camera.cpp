/*
 * Converts points between world, viewport and screen space, builds the view and projection
 * matrices, and picks which cameras draw and in what order. Conversions go through viewport space,
 * using pixelRect for the screen side and HalfExtentAt for the world side. Both the conversions
 * and the matrices take their lens values from the Safe methods, so a bad field affects them
 * alike. OnEnable and OnDisable keep the registry current, while setEnabled only sets a flag, so
 * users of the registry filter by isActiveAndEnabled.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderRegistry.h"

namespace engine {
namespace {
constexpr float kTiny = 1e-6f;

// Keeps a divisor away from zero without changing its sign: 0 becomes 0.000001 and a tiny negative
// value becomes -0.000001.
float NonZero(float v) {
  if (std::fabs(v) >= kTiny) return v;
  return v < 0 ? -kTiny : kTiny;
}
}  // namespace

// Covers a camera destroyed while still registered, which would leave a dangling pointer in the
// registry.
Camera::~Camera() {
  if (registered_) RenderRegistry::Remove(this);
}

bool Camera::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

// The registry's order is not relied on; the lowest creation index among the matching cameras
// wins.
Camera* Camera::main() {
  Camera* best = nullptr;
  for (Camera* c : RenderRegistry::cameras())
    if (c->isActiveAndEnabled() && c->CompareTag("MainCamera") && (!best || c->creationIndex() < best->creationIndex()))
      best = c;
  if (best) return best;
  // A scene's objects are all made before their creation hooks run, so a driver created ahead
  // of its camera still finds the camera that is about to register.
  for (GameObject* g : GameObject::FindGameObjectsWithTag("MainCamera"))
    if (Camera* c = g->GetComponent<Camera>(); c && c->enabled()) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : RenderRegistry::cameras())
    if (c->isActiveAndEnabled()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
    if (a->isUiCamera != b->isUiCamera) return !a->isUiCamera;
    if (a->depth != b->depth) return a->depth < b->depth;
    return a->creationIndex() < b->creationIndex();
  });
  return out;
}

// Clamps the edges, not the size, so a rect reaching off the screen is cut. With x 0.5 and width 1
// on an 800 pixel wide screen, the right edge 1.5 becomes 1 and the result is 400 pixels wide.
Rect Camera::pixelRect() const {
  const float w = static_cast<float>(std::max(Screen::width(), 1));
  const float h = static_cast<float>(std::max(Screen::height(), 1));
  auto clamp01 = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; };
  const float x0 = clamp01(rect.x), y0 = clamp01(rect.y);
  const float x1 = clamp01(rect.x + rect.width), y1 = clamp01(rect.y + rect.height);
  return {x0 * w, y0 * h, std::max(x1 - x0, 0.0f) * w, std::max(y1 - y0, 0.0f) * h};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
  const Rect r = pixelRect();
  // An empty viewport gives 1, which avoids a division by zero here and in the projection.
  return r.height > 0 && r.width > 0 ? r.width / r.height : 1.0f;
}

// Each kind of bad value has its own bit, which is never cleared, so a second bad value of the
// same kind stays silent.
void Camera::WarnOnce(unsigned bit, const std::string& text) const {
  if (warned_ & bit) return;
  warned_ |= bit;
  Debug::LogWarning("Camera '" + name() + "': " + text);
}

float Camera::SafeNear() const {
  // An orthographic view may start at or behind the camera, so zero and negative values pass; a
  // perspective one needs a near plane above 0.
  if (orthographic) return std::isfinite(nearClipPlane) ? nearClipPlane : 0.3f;
  if (std::isfinite(nearClipPlane) && nearClipPlane > 0) return nearClipPlane;
  WarnOnce(1u, "near plane " + std::to_string(nearClipPlane) + " must be above 0, using 0.01");
  return 0.01f;
}

float Camera::SafeFar() const {
  const float n = SafeNear();
  if (std::isfinite(farClipPlane) && farClipPlane > n) return farClipPlane;
  WarnOnce(2u, "far plane " + std::to_string(farClipPlane) + " not beyond the near plane");
  // Measured from the near plane, so the range is not empty even when near is large.
  return n + 1000.0f;
}

float Camera::SafeFov() const {
  if (std::isfinite(fieldOfView) && fieldOfView > 0.01f && fieldOfView < 179.0f) return fieldOfView;
  WarnOnce(4u, "field of view " + std::to_string(fieldOfView) + " out of range, using 60");
  return 60.0f;
}

float Camera::SafeSize() const {
  if (std::isfinite(orthographicSize) && std::fabs(orthographicSize) > kTiny) return orthographicSize;
  WarnOnce(8u, "orthographic size " + std::to_string(orthographicSize) + ", using 5");
  return 5.0f;
}

Vector2 Camera::HalfExtentAt(float distance) const {
  const float a = aspect();
  if (orthographic) {
    const float s = SafeSize();
    return {s * a, s};
  }
  // With a 60 degree field of view at distance 10, half the height is tan(30°) * 10, about 5.77;
  // an aspect of 2 makes half the width about 11.55.
  const float t = std::tan(glm::radians(SafeFov()) * 0.5f) * distance;
  return {t * a, t};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  const Vector2 half = HalfExtentAt(v.z);
  // Maps 0..1 to -1..1 around the centre: x = 0.75 becomes 0.5, halfway from the centre to the
  // right edge.
  const Vector3 local((v.x * 2 - 1) * half.x, (v.y * 2 - 1) * half.y, v.z);
  const Transform& t = transform();
  return t.position() + t.rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Transform& t = transform();
  const Vector3 local = glm::inverse(t.rotation()) * (world - t.position());
  // Behind a perspective camera the half extent is negative, so x and y come out mirrored through
  // the centre. Check that z is positive before using them.
  const Vector2 half = HalfExtentAt(local.z);
  return {local.x / NonZero(half.x) * 0.5f + 0.5f, local.y / NonZero(half.y) * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  const Rect r = pixelRect();
  return {(s.x - r.x) / NonZero(r.width), (s.y - r.y) / NonZero(r.height), s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  const Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

glm::mat4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  // The transform's scale is left out, so scaling the camera's object does not stretch the
  // picture.
  const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1), t.position()) * glm::mat4_cast(t.rotation());
  // Game space is left-handed; GL eye space looks down -Z. Flipping Z here is the one place the
  // handedness changes.
  return glm::scale(glm::mat4(1), Vector3(1, 1, -1)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
  const float n = SafeNear(), f = SafeFar(), a = aspect();
  if (orthographic) {
    const float s = SafeSize();
    return glm::ortho(-s * a, s * a, -s, s, n, f);
  }
  return glm::perspective(glm::radians(SafeFov()), a, n, f);
}

void Camera::OnEnable() {
  RenderRegistry::Add(this);
  registered_ = true;
}

void Camera::OnDisable() {
  RenderRegistry::Remove(this);
  registered_ = false;
}

void Camera::OnDestroy() { OnDisable(); }

}  // namespace engine
