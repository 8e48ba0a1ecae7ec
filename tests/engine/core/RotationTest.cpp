/*
 * Checks the rotation helpers mostly by the vectors they turn and the angles between results, with
 * a small tolerance. The degenerate inputs, a zero direction and a zero axis, are compared exactly
 * with the identity rotation.
 */
#include <gtest/gtest.h>

#include "engine/core/Rotation.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST(RotationTest, LookRotationTurnsForwardOntoTheGivenDirection) {
  // Straight up and down are parallel to the usual up vector, where a cross product with it
  // vanishes. {3, 0, 4} has length 5, so the input need not be normalized.
  const Vector3 directions[] = {{1, 0, 0}, {0, 0, -1}, {-1, 0, 1}, {0, -1, 0}, {0, 1, 0}, {3, 0, 4}};
  for (Vector3 d : directions) {
    Quaternion q = Rotation::LookRotation(d);
    ExpectNear(q * Vector3(0, 0, 1), glm::normalize(d));
  }
  // On the play field a heading of +X is a yaw of 90 degrees, as the editor's angles read.
  ExpectNear(Transform::ToEuler(Rotation::LookRotation({1, 0, 0})), {0, 90, 0});
  EXPECT_EQ(Rotation::LookRotation({0, 0, 0}), Quaternion(1, 0, 0, 0));
}

TEST(RotationTest, SlerpAndRotateTowards) {
  Quaternion a = Transform::Euler({0, 0, 0});
  Quaternion b = Transform::Euler({0, 90, 0});
  EXPECT_NEAR(Rotation::Angle(a, Rotation::Slerp(a, b, 0.5f)), 45.0f, 1e-3f);
  EXPECT_NEAR(Rotation::Angle(a, Rotation::Slerp(a, b, 2.0f)), 90.0f, 1e-3f);  // t clamped
  EXPECT_NEAR(Rotation::Angle(a, Rotation::RotateTowards(a, b, 30.0f)), 30.0f, 1e-3f);
  // A step of 500 degrees over a gap of 90 must stop at the target.
  EXPECT_NEAR(Rotation::Angle(b, Rotation::RotateTowards(a, b, 500.0f)), 0.0f, 1e-3f);
  ExpectNear(Rotation::AngleAxis(90, {0, 1, 0}) * Vector3(0, 0, 1), {1, 0, 0});
  EXPECT_EQ(Rotation::AngleAxis(90, {0, 0, 0}), Quaternion(1, 0, 0, 0));
}
