/*
 * Reduces the capsule to a world segment between its cap centres, plus a radius.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

WorldShape CapsuleCollider::worldShape() const {
  const Transform& t = transform();
  int axis = direction;
  if (axis < 0 || axis > 2) {
    ReportBadSetting("direction " + std::to_string(direction) + " is not 0, 1 or 2; using 1 (Y)");
    axis = 1;
  }
  if (radius < 0 || height < 0) ReportBadSetting("negative radius or height; using 0");
  const Vector3 scale = glm::abs(t.lossyScale());
  // The modulo picks the two other axes: for axis 1 they are 2 and 0.
  const float r = std::max(0.0f, radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  // Height 2 with radius 0.5 leaves 0.5; a height below the diameter gives 0, a sphere.
  const float half = std::max(0.0f, std::max(0.0f, height) * scale[axis] * 0.5f - r);
  Vector3 local(0);
  local[axis] = 1;
  const Vector3 along = t.rotation() * local * half;
  const Vector3 c = t.TransformPoint(center);
  return WorldShape::Capsule(c - along, c + along, r);
}

}  // namespace engine
