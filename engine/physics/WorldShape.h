#pragma once
#include "engine/core/Bounds.h"
#include "engine/core/Math.h"

namespace engine {

// A collider's shape placed in world space, ready for overlap tests. A capsule is the set of
// points within `radius` of the segment a-b; a sphere is a capsule whose segment is one point.
struct WorldShape {
  enum class Kind { Sphere, Box, Capsule };

  Kind kind = Kind::Sphere;
  Vector3 center{0, 0, 0};                              // every kind: the middle of the shape
  float radius = 0;                                     // sphere, capsule
  Vector3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // box: unit axes
  Vector3 halfExtents{0, 0, 0};                         // box: half size along each axis
  Vector3 segmentA{0, 0, 0};                            // capsule: ends of the inner segment
  Vector3 segmentB{0, 0, 0};

  static WorldShape Sphere(Vector3 center, float radius);
  static WorldShape Box(Vector3 center, Quaternion rotation, Vector3 halfExtents);
  static WorldShape Capsule(Vector3 a, Vector3 b, float radius);

  Bounds Aabb() const;
  // False when any number is NaN or infinite: such a shape takes part in nothing.
  bool IsFinite() const;
};

}  // namespace engine
