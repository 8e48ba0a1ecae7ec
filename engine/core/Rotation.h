#pragma once
#include "engine/core/Math.h"

namespace engine {

// Rotation helpers in left-handed game space (Y up, Z forward).
class Rotation {
 public:
  // The rotation that turns +Z to face `forward` with `up` as near to +Y as it can be. A zero
  // forward gives the identity.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});
  // Spherical interpolation, t clamped to 0..1, along the shorter arc.
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  // Turns from a toward b by at most maxDegrees.
  static Quaternion RotateTowards(Quaternion a, Quaternion b, float maxDegrees);
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  static float Angle(Quaternion a, Quaternion b);  // degrees, 0..180
};

}  // namespace engine
