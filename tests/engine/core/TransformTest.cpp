/*
 * Checks how a transform combines with its parent, how Euler angles convert to quaternions and
 * back, and that the hierarchy cannot form a loop.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST(TransformTest, WorldPoseComposesThroughParents) {
  World world;
  GameObject* p = GameObject::Create("p");
  GameObject* c = GameObject::Create("c");
  p->transform().setPosition({10, 0, 0});
  p->transform().setLocalEulerAngles({0, 90, 0});  // yaw 90: local +Z points to world +X
  c->transform().SetParent(&p->transform(), false);
  c->transform().setLocalPosition({0, 0, 2});
  // The child's 2 along local +Z becomes 2 along world +X, so x is 10 + 2 = 12.
  ExpectNear(c->transform().position(), {12, 0, 0});
  c->transform().SetParent(nullptr, true);  // keeps the world pose
  ExpectNear(c->transform().position(), {12, 0, 0});
  ExpectNear(c->transform().forward(), {1, 0, 0});
}

TEST(TransformTest, EulerAnglesRoundTrip) {
  const Vector3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 270, 0}, {10, 20, 30}, {0, 45, 180}};
  for (Vector3 e : cases) {
    Quaternion q = Transform::Euler(e);
    Quaternion back = Transform::Euler(Transform::ToEuler(q));
    // Several Euler triples can describe one rotation, and q and -q are the same rotation, so the
    // check is that the absolute dot product is 1.
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-4f) << e.x << "," << e.y << "," << e.z;
  }
}

TEST(TransformTest, ReparentingIntoOwnChildIsRefused) {
  World world;
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  b->transform().SetParent(&a->transform());
  // This would close the loop a, b, a; the refusal must leave both existing links alone.
  a->transform().SetParent(&b->transform());
  EXPECT_EQ(a->transform().parent(), nullptr);
  EXPECT_EQ(b->transform().GetSiblingIndex(), 0);
}
