/*
 * Checks how rigidbodies and character controllers move from frame to frame, and how that lines up
 * with contacts. A Step first moves the bodies by their velocity, then looks for contacts, then
 * runs Update on the behaviours. A body's move therefore counts in the same frame, while a Move
 * made in Update counts in the next one.
 */
#include <gtest/gtest.h>

#include <limits>

#include "tests/engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

class Motion : public PhysicsWorld {
 protected:
  // The object is given no position and starts at the origin, which the tests rely on when they
  // compare positions.
  Rigidbody* Body(const std::string& name, Vector3 velocity) {
    auto* body = Object(name)->AddComponent<Rigidbody>();
    body->velocity = velocity;
    return body;
  }
};

// Moves its controller a fixed step each Update, as the game's enemies do.
class Walker : public Behaviour {
 public:
  explicit Walker(Vector3 step) : step_(step) {}
  // Needs a CharacterController on the same object, as the result of the lookup is used directly.
  void Update() override { gameObject().GetComponent<CharacterController>()->Move(step_); }

 private:
  Vector3 step_;
};

}  // namespace

TEST_F(Motion, BodiesMoveByVelocityTimesScaledFrameTime) {
  struct Row {
    float timeScale;
    float expectedX;  // after 60 frames at 6 units per second
  };
  // A frame lasts 1/60 second before scaling, so 60 of them cover one second: 6 * 1 * 0.5 = 3 at
  // half speed, and no movement at scale 0.
  for (const Row& row : {Row{1.0f, 6.0f}, Row{0.5f, 3.0f}, Row{0.0f, 0.0f}}) {
    SCOPED_TRACE(row.timeScale);
    Rigidbody* body = Body("shot", {6, 0, 0});
    Time::setTimeScale(row.timeScale);
    Step(60);
    EXPECT_NEAR(body->transform().position().x, row.expectedX, 1e-3f);
    // Removes this row's body, so that the next row steps with its own body only.
    DestroyImmediate(&body->gameObject());
  }
}

TEST_F(Motion, KinematicInactiveAndRemovedBodiesStayPut) {
  Rigidbody* kinematic = Body("kinematic", {1, 0, 0});
  kinematic->isKinematic = true;
  Rigidbody* sleeping = Body("sleeping", {1, 0, 0});
  sleeping->gameObject().SetActive(false);
  Rigidbody* moving = Body("moving", {0, 0, 60});
  Step();
  EXPECT_EQ(kinematic->transform().position(), Vector3(0));
  EXPECT_EQ(sleeping->transform().position(), Vector3(0));
  // 60 units a second for one frame of 1/60 second make one unit.
  EXPECT_NEAR(moving->transform().position().z, 1.0f, 1e-5f);
  GameObject* movingObject = &moving->gameObject();
  DestroyImmediate(moving);  // the component only: the object stays
  Step();
  // Still 1 and not 2: without the component nothing moves the object any more.
  EXPECT_NEAR(movingObject->transform().position().z, 1.0f, 1e-5f);
}

TEST_F(Motion, ChildBodyMovesInWorldSpace) {
  GameObject* gun = Object("gun", {0, 0, 0});
  gun->transform().setRotation(Transform::Euler({0, 90, 0}));
  gun->transform().setLocalScale({2, 2, 2});
  Rigidbody* boomerang = Body("boomerang", {0, 0, 60});
  // Taken in the gun's space, the velocity would be turned towards world X and doubled by the
  // scale. One unit along world Z shows that neither happens.
  boomerang->transform().SetParent(&gun->transform());
  Step();
  EXPECT_NEAR(boomerang->transform().position().z, 1.0f, 1e-4f);
  EXPECT_NEAR(boomerang->transform().position().x, 0.0f, 1e-4f);
}

TEST_F(Motion, BadVelocityIsLoggedOnceAndGravityIsIgnored) {
  Rigidbody* broken = Body("broken", {std::numeric_limits<float>::quiet_NaN(), 0, 0});
  Rigidbody* falling = Body("falling", {0, 0, 0});
  falling->useGravity = true;
  // Three steps, so a message repeated each frame would be counted three times.
  Step(3);
  EXPECT_EQ(broken->transform().position(), Vector3(0));
  EXPECT_EQ(falling->transform().position(), Vector3(0));
  EXPECT_EQ(log.Count("non-finite velocity"), 1);
  EXPECT_EQ(log.Count("useGravity is not simulated"), 1);
}

TEST_F(Motion, BodiesMoveBeforeContactsAreFoundInTheSamePhase) {
  auto* shot = Sphere("shot", {0, 0, -2}, 0.25f);
  shot->gameObject().AddComponent<Rigidbody>()->velocity = {0, 0, 60};  // one unit a frame
  Sphere("enemy", {0, 0, 0}, 0.5f, false);
  Step();
  EXPECT_TRUE(Take().empty());  // at -1: out of reach
  // The two radii reach 0.25 + 0.5 = 0.75, less than the distance of 1 left after the first step.
  // This step takes the shot from -1 to 0 and must report the contact at once; searching before
  // moving would report it a frame late.
  Step();
  EXPECT_EQ(Take(), (Journal{"shot:Enter enemy", "enemy:Enter shot", "shot:Stay enemy", "enemy:Stay shot"}));
}

TEST_F(Motion, CharacterControllerMovesFreelyAndRaisesTriggers) {
  GameObject* enemy = Object("enemy", {-3, 0, 0});
  auto* controller = enemy->AddComponent<CharacterController>();
  enemy->AddComponent<TriggerProbe>(&journal);
  enemy->AddComponent<Walker>(Vector3(1, 0, 0));
  Object("wall", {-1, 0, 0})->AddComponent<BoxCollider>()->size = {1, 5, 5};  // solid: not in the way
  Sphere("bullet", {0, 0, 0}, 0.25f);

  // Update moves after the physics phase, so a contact made by Move shows one frame later.
  Step();
  EXPECT_NEAR(enemy->transform().position().x, -2, 1e-5f);
  EXPECT_TRUE(Take().empty());
  // The walker goes from -2 to 0 and passes through the wall at -1. The search in the second of
  // these steps still saw it at -1, so the bullet at 0 is not reported yet.
  Step(2);
  EXPECT_NEAR(enemy->transform().position().x, 0, 1e-5f);
  EXPECT_TRUE(Take().empty());
  // The search now finds the enemy at 0, and Update then carries it on to 1, the position checked
  // at the end.
  Step();
  EXPECT_EQ(Take(), (Journal{"enemy:Enter bullet", "bullet:Enter enemy", "enemy:Stay bullet", "bullet:Stay enemy"}));
  // The infinite motion is dropped as a whole: no flags come back and the object stays where it
  // was.
  EXPECT_EQ(controller->Move({std::numeric_limits<float>::infinity(), 0, 0}),
            CharacterController::CollisionFlags::None);
  EXPECT_NEAR(enemy->transform().position().x, 1, 1e-5f);
  EXPECT_EQ(log.Count("Move with a non-finite motion"), 1);
}
