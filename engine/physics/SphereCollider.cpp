/*
 * Turns the sphere's local centre and radius into a world shape.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

WorldShape SphereCollider::worldShape() const {
  const Transform& t = transform();
  const Vector3 scale = glm::abs(t.lossyScale());
  float r = radius;
  if (r < 0) {
    ReportBadSetting("negative radius; using 0");
    r = 0;
  }
  // With radius 0.5 and scale (1, -3, 2) the world radius is 1.5.
  return WorldShape::Sphere(t.TransformPoint(center), r * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace engine
