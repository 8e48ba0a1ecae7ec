/*
 * Shifts the transform by the requested motion without any contact test, and describes the object
 * to the physics phase as a vertical capsule.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

CharacterController::CollisionFlags CharacterController::Move(Vector3 motion) {
  // One NaN would stay in the position through every later move.
  if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) {
    ReportBadSetting("Move with a non-finite motion; not moved");
    return CollisionFlags::None;
  }
  Transform& t = transform();
  t.setPosition(t.position() + motion);
  return CollisionFlags::None;
}

// Same sums as CapsuleCollider with the axis fixed to Y. Only the segment ignores rotation; an
// offset center still turns with the object.
WorldShape CharacterController::worldShape() const {
  const Transform& t = transform();
  if (radius < 0 || height < 0) ReportBadSetting("negative radius or height; using 0");
  const Vector3 scale = glm::abs(t.lossyScale());
  const float r = std::max(0.0f, radius) * std::max(scale.x, scale.z);
  const float half = std::max(0.0f, std::max(0.0f, height) * scale.y * 0.5f - r);
  const Vector3 c = t.TransformPoint(center);
  return WorldShape::Capsule(c - Vector3(0, half, 0), c + Vector3(0, half, 0), r);
}

}  // namespace engine
