/*
 * Builds the world-space shapes that the overlap tests read, and derives their axis-aligned
 * bounds. Each factory fills only the fields its kind uses and leaves the rest at their finite
 * defaults.
 */
#include "engine/physics/WorldShape.h"

#include <cmath>

namespace engine {
namespace {
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

WorldShape WorldShape::Sphere(Vector3 center, float radius) {
  WorldShape s;
  s.kind = Kind::Sphere;
  // Both segment ends are set, because Aabb reads the segment and not the centre for every kind
  // but the box.
  s.center = s.segmentA = s.segmentB = center;
  s.radius = radius;
  return s;
}

WorldShape WorldShape::Box(Vector3 center, Quaternion rotation, Vector3 halfExtents) {
  WorldShape s;
  s.kind = Kind::Box;
  s.center = center;
  // Axes of another length would stretch the box, since the half sizes are multiplied by them.
  const Quaternion q = glm::normalize(rotation);
  s.axis[0] = q * Vector3(1, 0, 0);
  s.axis[1] = q * Vector3(0, 1, 0);
  s.axis[2] = q * Vector3(0, 0, 1);
  s.halfExtents = halfExtents;
  return s;
}

WorldShape WorldShape::Capsule(Vector3 a, Vector3 b, float radius) {
  WorldShape s;
  s.kind = Kind::Capsule;
  s.center = (a + b) * 0.5f;
  s.segmentA = a;
  s.segmentB = b;
  s.radius = radius;
  return s;
}

Bounds WorldShape::Aabb() const {
  if (kind == Kind::Box) {
    Vector3 e(0);
    // Half sizes (2, 1, 1) turned 45 degrees about Z reach (2 + 1) x 0.707, about 2.12, along X.
    for (int i = 0; i < 3; ++i) e += glm::abs(axis[i]) * halfExtents[i];
    return {center, e};
  }
  const Vector3 lo = glm::min(segmentA, segmentB) - Vector3(radius);
  const Vector3 hi = glm::max(segmentA, segmentB) + Vector3(radius);
  return Bounds::FromMinMax(lo, hi);
}

bool WorldShape::IsFinite() const {
  if (!Finite(center) || !std::isfinite(radius)) return false;
  if (kind == Kind::Box) return Finite(halfExtents) && Finite(axis[0]) && Finite(axis[1]) && Finite(axis[2]);
  return Finite(segmentA) && Finite(segmentB);
}

}  // namespace engine
