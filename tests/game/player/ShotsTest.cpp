/*
 * Exercises the player's shots by spawning prefabs into a test world, stepping it frame by frame
 * and reading back what happened. Targets record the damage they receive, while effects are
 * counted as live or new objects and sounds as recorded plays. Shots remove themselves in many of
 * these tests, so such shots are held through Ref, which turns false once the object is destroyed.
 * Loops over several prefabs or tags clean up after each pass, because all passes share one world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "content/PlayerShots.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/ChargeRoboShot02.h"
#include "game/player/ChargeRoboShot03.h"
#include "tests/game/player/ShotTestSupport.h"

namespace {

using content::PlayerShots;
using game::MySound;
using shottest::ShotTest;
using testsupport::NewObjects;

class ShotsTest : public ShotTest {};

TEST_F(ShotsTest, ValcanFliesFlatAlongItsVelocityAndFacesIt) {
  // The velocity has length 5, so the expected facing is (3/5, 0, 4/5) = (0.6, 0, 0.8). The start
  // height of 2 is deliberate: the shot has to drop it and fly at y = 0.
  engine::Ref<engine::GameObject> bullet = Spawn(PlayerShots::kValcan, {1, 2, 0}, {3, 0, 4});
  Step(1);
  ASSERT_TRUE(bullet);
  const engine::Vector3 forward = bullet->transform().forward();
  EXPECT_NEAR(forward.x, 0.6f, 1e-4f);
  EXPECT_NEAR(forward.z, 0.8f, 1e-4f);
  Step(59);
  // 60 frames at 3 units a second add 3 to the starting x of 1. Missing the first frame's movement
  // would give 3.95 and fail.
  EXPECT_NEAR(bullet->transform().position().x, 1 + 3 * 60.0f / 60.0f, 1e-3f)
      << "moved by physics from its first frame on";
  EXPECT_EQ(bullet->transform().position().y, 0.0f) << "lifted onto the play plane before its first frame";
}

// Shots parked just inside and just outside the 5-unit margin, on every edge.
TEST_F(ShotsTest, ShotsLeaveOnlyFiveUnitsOutsideTheField) {
  const engine::Vector3 inside[] = {
      {kLeft - 4.9f, 0, 5}, {kRight + 4.9f, 0, 5}, {0, 0, kTop + 4.9f}, {0, 0, kBottom - 4.9f}};
  const engine::Vector3 outside[] = {
      {kLeft - 5.1f, 0, 5}, {kRight + 5.1f, 0, 5}, {0, 0, kTop + 5.1f}, {0, 0, kBottom - 5.1f}};
  for (const char* path : {PlayerShots::kValcan, PlayerShots::kChargeRoboShot01, PlayerShots::kChargeShot}) {
    SCOPED_TRACE(path);
    std::vector<engine::Ref<engine::GameObject>> kept, gone;
    for (engine::Vector3 p : inside) kept.emplace_back(Spawn(path, p));
    for (engine::Vector3 p : outside) gone.emplace_back(Spawn(path, p));
    Step(1);
    for (auto& g : gone) EXPECT_FALSE(g) << "tested in its first frame";
    Step(30);
    for (auto& k : kept) EXPECT_TRUE(k);
    // Survivors would otherwise stay parked at the same places when the next prefab is spawned.
    for (auto& k : kept) engine::DestroyImmediate(k.Get());
  }
}

// A shot crossing the margin in its third frame: the charge shot looks every frame, the
// others every 0.2 s.
TEST_F(ShotsTest, ShotsLookForTheEdgeAtTheirOwnRate) {
  // At 6 units a second a shot gains 0.1 a frame: 4.75 becomes 4.95 after two frames and 5.05
  // after three, just past the margin of 5.
  engine::Ref<engine::GameObject> charge = Spawn(PlayerShots::kChargeShot, {0, 0, kTop + 4.75f}, {0, 0, 6});
  engine::Ref<engine::GameObject> bullet = Spawn(PlayerShots::kValcan, {0, 0, kTop + 4.75f}, {0, 0, 6});
  engine::Ref<engine::GameObject> fan = Spawn(PlayerShots::kChargeRoboShot01, {0, 0, kTop + 4.75f}, {0, 0, 6});
  Step(2);
  EXPECT_TRUE(charge);
  Step(1);
  EXPECT_FALSE(charge);
  // These nine bring the count to frame 12. The slower shots first looked in frame 1, so 0.2 s, or
  // 12 frames, puts their next look at about frame 13; the two steps further down leave a frame to
  // spare.
  Step(9);
  EXPECT_TRUE(bullet) << "frame 12: not looked again yet";
  EXPECT_TRUE(fan);
  Step(2);
  EXPECT_FALSE(bullet) << "looked again 0.2 s after the first time";
  EXPECT_FALSE(fan);
}

TEST_F(ShotsTest, ValcanHitDamagesAnEnemyOnceAndDisappearsWithEffectAndSound) {
  engine::GameObject* enemy = MakeTarget({0, 0, 4});
  engine::Ref<engine::GameObject> bullet = Spawn(PlayerShots::kValcan, {0, 0, 0}, {0, 0, 40});
  // 12 frames at 40 units a second cover 8 units, twice the distance to the enemy, so a second hit
  // would have time to show.
  Step(12);
  EXPECT_EQ(Damage(enemy).amounts, std::vector<float>{1.0f});
  EXPECT_FALSE(bullet);
  EXPECT_EQ(Count("HitEffect(Clone)"), 1);
  EXPECT_EQ(Plays(MySound::SE_HIT_VALCAN), 1);
  Step(60);
  EXPECT_EQ(Count("HitEffect(Clone)"), 0) << "the spark burst removes itself";
}

TEST_F(ShotsTest, ValcanTouchingAnythingButAnEnemyIsSpentWithoutDamage) {
  engine::GameObject* item = MakeTarget({0, 0, 4}, "Item");
  engine::Ref<engine::GameObject> bullet = Spawn(PlayerShots::kValcan, {0, 0, 0}, {0, 0, 40});
  Step(12);
  EXPECT_TRUE(Damage(item).amounts.empty());
  EXPECT_FALSE(bullet);
  EXPECT_EQ(Count("HitEffect(Clone)"), 1);
}

TEST_F(ShotsTest, PlayerShotsPassThroughTheShipsAndEachOther) {
  engine::GameObject* ship = MakeTarget({0, 0, 3}, "Player", 0.8f);
  // Both bullets travel about 6.7 units in 20 frames, well beyond the ship at z = 3, and their
  // equal speed keeps them 0.2 apart all the way.
  engine::Ref<engine::GameObject> bullet = Spawn(PlayerShots::kValcan, {0, 0, 0}, {0, 0, 20});
  engine::Ref<engine::GameObject> other = Spawn(PlayerShots::kValcan, {0, 0, 0.2f}, {0, 0, 20});
  Step(20);
  EXPECT_TRUE(bullet);
  EXPECT_TRUE(other);
  EXPECT_TRUE(Damage(ship).amounts.empty());
}

TEST_F(ShotsTest, ChargeShotsPierceAndHitEachEnemyOnceOnEntering) {
  for (const char* path : {PlayerShots::kChargeShot, PlayerShots::kChargeRoboShot01}) {
    SCOPED_TRACE(path);
    // The sound lock is static and the recorded plays pile up, so both are cleared to let the
    // second prefab's hit sound be counted from zero.
    MySound::rockTimes.fill(0);
    audio->ClearEvents();
    engine::GameObject* enemies[] = {MakeTarget({0, 0, 3}), MakeTarget({0, 0, 6}), MakeTarget({0, 0, 9})};
    engine::Ref<engine::GameObject> shot = Spawn(path, {0, 0, 0}, {0, 0, 20});
    uint64_t mark = 0;
    // This first call only moves the mark past what already exists; the calls in the loop then
    // return just the objects made since the previous one. Counting each frame also catches
    // effects that are gone before the loop ends.
    NewObjects("", mark);
    int effects = 0;
    for (int frame = 0; frame < 40; ++frame) {
      Step(1);
      effects += static_cast<int>(NewObjects("ChargeHitEffect(Clone)", mark).size());
    }
    const float power = shot->GetComponent<game::AttackBase>()->attackPoint;
    EXPECT_GT(power, 1.0f) << "a charge attack hits harder than a bullet";
    // A list of exactly one entry proves both the amount and that passing through an enemy does
    // not hit it again.
    for (engine::GameObject* e : enemies) EXPECT_EQ(Damage(e).amounts, std::vector<float>{power});
    EXPECT_TRUE(shot) << "it flies on";
    EXPECT_EQ(effects, 3) << "one effect a hit";
    EXPECT_EQ(PointPlays(MySound::SE_HIT_LAUNCHAR), 1) << "a free-standing sound, locked against quick repeats";
    for (engine::GameObject* e : enemies) engine::DestroyImmediate(e);
    engine::DestroyImmediate(shot.Get());
  }
}

TEST_F(ShotsTest, RoboBeamWidensToItsLimitAndHitsEveryThirdFrame) {
  engine::GameObject* body = engine::GameObject::Create("body");
  body->transform().setPosition({0, 1.5f, 0});
  // The body is turned so that a beam which merely inherited its parent's rotation would fail the
  // facing check below.
  body->transform().setRotation(engine::Rotation::AngleAxis(30, {0, 1, 0}));
  engine::GameObject* beam = Spawn(PlayerShots::kChargeRoboShot02, {0, 1.5f, 0});
  beam->transform().SetParent(&body->transform(), true);
  engine::GameObject* enemy = MakeTarget({0, 0, 10});
  Step(1);
  EXPECT_NEAR(beam->transform().position().y, 1.5f, 1e-5f) << "the beam keeps its height on the robot";
  EXPECT_NEAR(beam->transform().forward().z, 1.0f, 1e-5f) << "it faces +Z whatever the body does";
  float width = game::ChargeRoboShot02::START_WIDTH * 1.08f;
  EXPECT_NEAR(beam->transform().localScale().x, width, 1e-6f);
  // Starts at 1 because the step above has already widened the beam once. The limit of 100 ends
  // the loop if the beam stops growing.
  int frames = 1;
  while (beam->transform().localScale().x < game::ChargeRoboShot02::SCALE_MAX && frames < 100) {
    Step(1);
    ++frames;
  }
  // 36 widenings give about 0.479 and 37 give about 0.517, so the limit is first reached in frame
  // 37.
  EXPECT_EQ(frames, 37) << "0.03 x 1.08^37 passes 0.5";
  Step(20);
  EXPECT_FLOAT_EQ(beam->transform().localScale().x, game::ChargeRoboShot02::SCALE_MAX);
  const auto& hits = Damage(enemy).frames;
  // With fewer than two hits the loop below would check nothing and pass.
  ASSERT_GE(hits.size(), 10u);
  for (size_t i = 1; i < hits.size(); ++i) EXPECT_EQ(hits[i] - hits[i - 1], 3u);
}

TEST_F(ShotsTest, MissileLeavesBackwardsTiltedAndHomesOnItsTarget) {
  engine::GameObject* enemy = MakeTarget({4, 0, 10});
  engine::GameObject* missile = Spawn(PlayerShots::kChargeRoboShot03, {0, 0, 0});
  auto* script = missile->GetComponent<game::ChargeRoboShot03>();
  script->Init(24, 90, enemy);
  // The launch heading is read before any step, since homing changes moveVector in flight. It is a
  // unit vector pointing backwards and up at 45 degrees.
  EXPECT_NEAR(script->moveVector.x, 0.0f, 1e-6f);
  EXPECT_NEAR(script->moveVector.y, std::sqrt(0.5f), 1e-6f);
  EXPECT_NEAR(script->moveVector.z, -std::sqrt(0.5f), 1e-6f);
  engine::Ref<engine::GameObject> alive = missile;
  // Ends on the hit, or after 240 frames (4 s) if the missile never arrives.
  for (int frame = 0; frame < 240 && alive; ++frame) Step(1);
  EXPECT_FALSE(alive) << "it reached its target";
  EXPECT_EQ(Damage(enemy).amounts, std::vector<float>{40.0f});
  EXPECT_EQ(Count("ChargeHitEffect(Clone)"), 1);
  EXPECT_EQ(PointPlays(MySound::SE_HIT_LAUNCHAR), 1);
}

TEST_F(ShotsTest, MissileDamagesItemsAndIsSpentOnAnyContact) {
  for (const std::string tag : {"Item", "Untagged"}) {
    SCOPED_TRACE(tag);
    // Target and missile share one position, so they touch in the first frame. Only the item takes
    // damage, but the missile is spent on both.
    engine::GameObject* target = MakeTarget({0, 0, 0}, tag);
    engine::Ref<engine::GameObject> missile = Spawn(PlayerShots::kChargeRoboShot03, {0, 0, 0});
    Step(1);
    EXPECT_EQ(Damage(target).amounts, tag == "Item" ? std::vector<float>{40.0f} : std::vector<float>{})
        << "no throttle: the very first contact counts";
    EXPECT_FALSE(missile);
    engine::DestroyImmediate(target);
  }
}

TEST_F(ShotsTest, MissileKeepsItsHeadingWhenTheTargetIsGoneOrNeverWas) {
  engine::GameObject* enemy = MakeTarget({6, 0, 12});
  auto* withTarget = Spawn(PlayerShots::kChargeRoboShot03, {0, 0, 0})->GetComponent<game::ChargeRoboShot03>();
  withTarget->Init(10, 45, enemy);
  auto* without = Spawn(PlayerShots::kChargeRoboShot03, {-5, 0, 2})->GetComponent<game::ChargeRoboShot03>();
  without->Init(10, 200, nullptr);
  const engine::Vector3 straight = without->moveVector;
  // Ten frames of homing at 10 units a second cover under 2 units, so the missile has begun to
  // turn but is still far from its target when that is destroyed.
  Step(10);
  engine::DestroyImmediate(enemy);
  const engine::Vector3 heading = withTarget->moveVector;
  const engine::Vector3 before = withTarget->transform().position();
  Step(10);
  EXPECT_NEAR(glm::length(withTarget->moveVector - heading), 0.0f, 1e-6f);
  // The unit heading times speed 10 times 10/60 s is a straight path of about 1.67 units.
  EXPECT_NEAR(glm::length(withTarget->transform().position() - (before + heading * 10.0f * 10.0f / 60.0f)), 0.0f,
              1e-4f);
  EXPECT_NEAR(glm::length(without->moveVector - straight), 0.0f, 1e-6f) << "no target: straight on";
  EXPECT_NEAR(withTarget->transform().forward().z, heading.z, 1e-4f) << "faces its way";
}

TEST_F(ShotsTest, MissileWithoutTargetLeavesTheField) {
  engine::GameObject* missile = Spawn(PlayerShots::kChargeRoboShot03, {0, 0, 0});
  missile->GetComponent<game::ChargeRoboShot03>()->Init(30, 0, nullptr);
  engine::Ref<engine::GameObject> alive = missile;
  Step(60);
  EXPECT_FALSE(alive) << "more than 5 units below the field it removes itself";
}

}  // namespace
