#include "engine/core/Rotation.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quaternion Rotation::LookRotation(Vector3 forward, Vector3 up) {
  const float len = glm::length(forward);
  if (!(len > 1e-6f)) return kIdentityRotation;
  Vector3 f = forward / len;
  Vector3 r = glm::cross(up, f);
  if (glm::length(r) < 1e-6f) {
    // Looking straight along up: any right vector at right angles will do.
    r = glm::cross(std::fabs(f.z) < 0.9f ? Vector3(0, 0, 1) : Vector3(1, 0, 0), f);
  }
  r = glm::normalize(r);
  const Vector3 u = glm::cross(f, r);
  // Columns are where the local axes go: +X -> r, +Y -> u, +Z -> f.
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

Quaternion Rotation::Slerp(Quaternion a, Quaternion b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  if (glm::dot(a, b) < 0) b = -b;
  return glm::normalize(glm::slerp(a, b, t));
}

float Rotation::Angle(Quaternion a, Quaternion b) {
  const float d = std::min(1.0f, std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))));
  return glm::degrees(2.0f * std::acos(d));
}

Quaternion Rotation::RotateTowards(Quaternion a, Quaternion b, float maxDegrees) {
  const float angle = Angle(a, b);
  if (angle <= 0.0f) return b;
  return Slerp(a, b, std::min(1.0f, maxDegrees / angle));
}

Quaternion Rotation::AngleAxis(float degrees, Vector3 axis) {
  const float len = glm::length(axis);
  if (!(len > 1e-6f)) return kIdentityRotation;
  return glm::angleAxis(glm::radians(degrees), axis / len);
}

}  // namespace engine
