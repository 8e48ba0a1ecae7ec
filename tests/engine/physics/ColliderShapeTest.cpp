/*
 * Checks how colliders turn their own settings and their object's transform into a world-space
 * shape and its bounds. The tests build objects with the PhysicsWorld fixture, set a few fields
 * and compare the result with numbers worked out by hand. Out-of-range settings and the search for
 * the rigidbody a collider belongs to are covered too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

// Compares with a tolerance, since turning by Euler angles leaves small rounding errors.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class ColliderShape : public PhysicsWorld {};

}  // namespace

TEST_F(ColliderShape, SphereUsesPositionRotationAndTheLargestScaleAxis) {
  GameObject* g = Object("s", {1, 0, 0});
  g->transform().setRotation(Transform::Euler({0, 90, 0}));
  g->transform().setLocalScale({1, 3, 2});
  auto* c = g->AddComponent<SphereCollider>();
  c->radius = 0.5f;
  c->center = {0, 0, 1};
  // A turn of 90 degrees about Y sends local Z to world X. The offset of 1 along Z is first scaled
  // by 2, so the centre lies at x = 1 + 2 = 3. The radius takes the largest scale, 0.5 * 3 = 1.5,
  // and the lower bound on x is 3 - 1.5 = 1.5.
  const WorldShape s = c->worldShape();
  ExpectNear(s.center, {1 + 2, 0, 0});  // the offset turns and scales with the object
  EXPECT_NEAR(s.radius, 1.5f, 1e-5f);
  ExpectNear(c->bounds().min(), {1.5f, -1.5f, -1.5f});
}

TEST_F(ColliderShape, BoxScalesEachSideAndTurnsWithItsParent) {
  GameObject* parent = Object("p", {0, 0, 10});
  parent->transform().setRotation(Transform::Euler({0, 90, 0}));
  GameObject* child = Object("c");
  // With false the child keeps its local values and so lands on the parent at z = 10; keeping its
  // world position would leave it at the origin.
  child->transform().SetParent(&parent->transform(), false);
  child->transform().setLocalScale({2, 1, 1});
  auto* c = child->AddComponent<BoxCollider>();
  c->size = {1, 2, 3};
  const WorldShape s = c->worldShape();
  ExpectNear(s.center, {0, 0, 10});
  // Half of size times scale on each local axis: 1 * 2 / 2, 2 * 1 / 2 and 3 * 1 / 2.
  ExpectNear(s.halfExtents, {1, 1, 1.5f});
  ExpectNear(glm::abs(s.axis[0]), {0, 0, 1});  // local X now points along world Z
  // The quarter turn swaps the sides: world x gets the local Z half of 1.5, world z the local X
  // half of 1.
  ExpectNear(c->bounds().extents, {1.5f, 1, 1});
}

// Half the segment is height times the scale along the axis, divided by 2, less the world radius,
// and it stops at 0. Unscaled that is 4 / 2 - 0.5 = 1.5. With scale 5 across a Y capsule the
// radius is 2.5, more than the half height of 2, so both ends meet in the centre. With scale 2
// along Z it is 8 / 2 - 0.5 = 3.5.
TEST_F(ColliderShape, CapsuleRunsAlongItsDirectionAxis) {
  struct Row {
    int direction;
    Vector3 scale;
    Vector3 end;  // segmentB - center
    float radius;
  };
  // Height 4, radius 0.5; the radius takes the larger of the two other axes.
  const Row rows[] = {
      {0, {1, 1, 1}, {1.5f, 0, 0}, 0.5f}, {1, {1, 1, 1}, {0, 1.5f, 0}, 0.5f},
      {2, {1, 1, 1}, {0, 0, 1.5f}, 0.5f}, {1, {2, 1, 3}, {0, 0.5f, 0}, 1.5f},  // 4 x 1 / 2 - 1.5
      {1, {1, 1, 5}, {0, 0, 0}, 2.5f},  // all cap: the segment shrinks to a point
      {2, {1, 1, 2}, {0, 0, 3.5f}, 0.5f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.direction);
    GameObject* g = Object("c", {5, 0, 5});
    g->transform().setLocalScale(row.scale);
    auto* c = g->AddComponent<CapsuleCollider>();
    c->height = 4;
    c->radius = 0.5f;
    c->direction = row.direction;
    const WorldShape s = c->worldShape();
    ExpectNear(s.segmentB - s.center, row.end);
    ExpectNear(s.segmentA - s.center, -row.end);
    EXPECT_NEAR(s.radius, row.radius, 1e-5f);
  }
}

// The turn of 90 degrees about Z would lay an ordinary Y capsule along X. Here the segment stays
// on Y, with half length 3 / 2 - 0.5 = 1.
TEST_F(ColliderShape, CharacterControllerStaysUprightWhateverTheRotation) {
  GameObject* g = Object("enemy", {0, 0, 3});
  g->transform().setRotation(Transform::Euler({0, 0, 90}));
  auto* cc = g->AddComponent<CharacterController>();
  cc->radius = 0.5f;
  cc->height = 3;
  const WorldShape s = cc->worldShape();
  ExpectNear(s.segmentA, {0, -1, 3});
  ExpectNear(s.segmentB, {0, 1, 3});
  EXPECT_FALSE(cc->isGrounded());
}

TEST_F(ColliderShape, BadSettingsAreLoggedOnceAndReplacedBySafeValues) {
  auto* capsule = Object("bent")->AddComponent<CapsuleCollider>();
  capsule->direction = 7;
  // Called twice so that a message repeated on each call would show in the count below.
  capsule->worldShape();
  const WorldShape s = capsule->worldShape();
  EXPECT_NEAR(s.segmentB.y - s.center.y, 0.5f, 1e-5f);  // treated as Y
  EXPECT_EQ(log.Count("direction 7"), 1);

  auto* sphere = Object("shrunk")->AddComponent<SphereCollider>();
  sphere->radius = -2;
  // A negative radius counts as zero, not as its absolute value; the box side below is treated
  // alike.
  EXPECT_EQ(sphere->worldShape().radius, 0.0f);
  EXPECT_TRUE(log.Contains("negative radius"));

  auto* box = Object("flat")->AddComponent<BoxCollider>();
  box->size = {-1, 2, 2};
  EXPECT_EQ(box->worldShape().halfExtents.x, 0.0f);
  EXPECT_TRUE(log.Contains("negative size"));
}

TEST_F(ColliderShape, AttachedRigidbodyIsFoundOnTheObjectOrAnAncestor) {
  GameObject* root = Object("root");
  auto* body = root->AddComponent<Rigidbody>();
  GameObject* child = Object("child");
  child->transform().SetParent(&root->transform());
  auto* childCollider = child->AddComponent<SphereCollider>();
  auto* loose = Object("loose")->AddComponent<SphereCollider>();
  EXPECT_EQ(childCollider->attachedRigidbody(), body);
  EXPECT_EQ(loose->attachedRigidbody(), nullptr);
}
