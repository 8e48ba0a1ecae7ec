/*
 * Fires the sub-weapons that stay with the ship (circling hammers, an aiming turret, thunder beams
 * and the particle blaster) and checks their place, timing, damage and end. Each case goes through
 * Fire, which only sets things up; the weapon's objects appear once Step runs frames, and the case
 * then finds them by clone name. Expected times are counted in frames of a sixtieth of a second.
 * PlayerGun::subAttackObject is static and names the current sub-weapon, so cases that loop over
 * levels remove the old gun before firing the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "content/PlayerShotsAttached.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "game/player/LaserBlaster.h"
#include "game/player/PlayerGun01.h"
#include "game/player/RollingHammer01.h"
#include "game/player/RollingHammer02.h"
#include "game/player/SubValcan01.h"
#include "game/player/ThunderAnimation.h"
#include "game/player/ThunderLaser01.h"
#include "game/player/ThunderLaser02.h"
#include "tests/game/player/ShotTestSupport.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::PlayerGun;
using SUB = game::PlayerGun::SUB_WEAPON_TYPE;
using testsupport::NewObjects;

constexpr float kDegrees = 180.0f / engine::kPi;

// The lead ship's gun (at (0, 0, 2), the "Player" object's place) with the real sub-weapon
// templates, firing one sub-weapon at a level; the main shot is barred so only it shows.
class AttachedSubWeaponsTest : public shottest::GunTest {
 protected:
  // Picks the weapon before making the gun and bars the main shot before raising the fire request,
  // so no frame can run with a half-prepared gun. No frame passes in here: the caller has to Step
  // before anything exists. A gun from an earlier call is not removed, only forgotten.
  game::PlayerGun01* Fire(int type, int level) {
    SelectWeapon(type, level);
    gun = MakeGun<game::PlayerGun01>(0);
    gun->isNoMainAttack = true;
    gun->SetAttackFlag(true);
    return gun;
  }
  Vector3 GunPosition() const { return gun->transform().position(); }

  // An enemy bullet as the enemy shot templates make one.
  static GameObject* MakeEnemyBullet(Vector3 position) {
    GameObject* bullet = GameObject::Create("EnemyBullet");
    bullet->tag = "AttackEnemy";
    bullet->layer = engine::LayerMask::NameToLayer("EnemyAttack");
    bullet->transform().setPosition(position);
    auto* collider = bullet->AddComponent<engine::SphereCollider>();
    collider->radius = 0.3f;
    collider->isTrigger = true;
    return bullet;
  }

  // Plain pointer to the gun of the latest Fire call. It does not own the gun and dangles once a
  // case destroys the gun's object, until Fire sets it again.
  game::PlayerGun01* gun = nullptr;
};

// Angle in degrees from +X toward +Z of where a point lies from the centre.
float AngleAround(Vector3 point, Vector3 centre) {
  // z goes first because the angle runs from +X toward +Z: a point 5 units toward -Z of the centre
  // gives -90.
  return std::atan2(point.z - centre.z, point.x - centre.x) * kDegrees;
}
// Length on the play plane. y is left out, so a difference in height never counts as distance.
float Flat(Vector3 v) { return std::hypot(v.x, v.z); }
// Difference of two angles in degrees, brought into (-180, 180].
float AngleDiff(float a, float b) {
  // fmod keeps the sign of its first argument, so d lies within (-360, 360) and a single
  // correction is enough. For 170 and -170, d is 340 and becomes -20; exactly -180 becomes 180.
  float d = std::fmod(a - b, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

TEST_F(AttachedSubWeaponsTest, HammersByLevelCircleTheShipEvenlyAtTheirRadius) {
  for (int level = 0; level <= 5; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    Fire(SUB::ROLLING_HAMMER, level);
    // Made in frame 1, its hammers in frame 2; they leave it in frame 3.
    Step(3);
    // The spacing check below compares neighbours in this list, so it relies on Live giving the
    // hammers in their order round the circle.
    const std::vector<GameObject*> hammers = Live("RollingHammer02(Clone)");
    ASSERT_EQ(static_cast<int>(hammers.size()), level + 1);
    std::vector<float> angles;
    for (GameObject* hammer : hammers) {
      EXPECT_EQ(hammer->transform().parent(), nullptr) << "hammers leave the holder and follow it";
      EXPECT_NEAR(Flat(hammer->transform().position() - GunPosition()), 5.0f + 0.5f * level, 0.1f)
          << "table trigonometry";
      EXPECT_FLOAT_EQ(hammer->GetComponent<game::RollingHammer02>()->attackPoint, 3.0f);
      angles.push_back(AngleAround(hammer->transform().position(), GunPosition()));
    }
    // Evenly spread: each next one 360 / n further round (table trigonometry: whole degrees).
    for (size_t i = 1; i < angles.size(); ++i)
      EXPECT_NEAR(std::fabs(AngleDiff(angles[i], angles[i - 1])), 360.0f / (level + 1), 1.01f) << "hammer " << i;
    // Dropping the fire request must clear both the hammers and their holder within one frame. The
    // gun itself stays, so it is destroyed separately at the end of the pass to leave one gun for
    // the next level.
    gun->SetAttackFlag(false);
    Step(1);
    EXPECT_EQ(Count("RollingHammer02(Clone)"), 0) << "ended with the fire request";
    EXPECT_EQ(Count("RollingHammer01(Clone)"), 0);
    engine::DestroyImmediate(&gun->gameObject());
  }
}

TEST_F(AttachedSubWeaponsTest, HammersTurnClockwiseOnceIn2PiOver8SecondsAndFollowTheShip) {
  Fire(SUB::ROLLING_HAMMER, 3);
  Step(3);
  engine::Ref<GameObject> hammer = Live("RollingHammer02(Clone)").front();
  auto* roll = hammer->GetComponent<game::RollingHammer02>();
  const float start = roll->rollAngle;
  // Six frames are a tenth of a second, so the expected turn is 0.8 radians, about 46 degrees.
  Step(6);
  // 8 radians a second, clockwise on screen: the angle from +X toward +Z falls.
  EXPECT_NEAR(AngleDiff(roll->rollAngle * kDegrees, start * kDegrees), -6.0f / 60.0f * 8.0f * kDegrees, 1e-2f);
  // A whole turn takes 2 pi / 8 = 0.785 s: 47 frames bring it back within the frame's 7.6 degrees.
  Step(41);
  // After 47 frames the hammer has turned about 359 degrees. The start angle is rarely met
  // exactly, so the bound is a little more than one frame's turn.
  EXPECT_LT(std::fabs(AngleDiff(roll->rollAngle * kDegrees, start * kDegrees)), 8.0f);
  player->transform().setPosition({3, 0, 5});
  Step(1);
  // The distance is measured from the ship's new place and must still be the level 3 radius, 5 +
  // 0.5 * 3. A hammer left circling the old centre would fail here.
  EXPECT_NEAR(Flat(hammer->transform().position() - Vector3(3, 0, 5)), 6.5f, 0.1f);
  EXPECT_NEAR(hammer->transform().position().y, 0.0f, 1e-5f);
}

TEST_F(AttachedSubWeaponsTest, HammersGoWhenTheirHolderIsRemovedDirectly) {
  Fire(SUB::ROLLING_HAMMER, 5);
  Step(3);
  ASSERT_EQ(Count("RollingHammer02(Clone)"), 6);
  // As the boss entrance and the stage end clear the player's attack objects: no "MyDestroy".
  engine::Destroy(PlayerGun::subAttackObject.Get());
  // Destroy does not act at once, so the hammers need a further frame to notice that their holder
  // is gone.
  Step(2);
  EXPECT_EQ(Count("RollingHammer02(Clone)"), 0);
}

TEST_F(AttachedSubWeaponsTest, HammerHitsAnEnemyOnceAPassAndKnocksOutEnemyBullets) {
  Fire(SUB::ROLLING_HAMMER, 0);
  Step(3);
  engine::Ref<GameObject> hammer = Live("RollingHammer02(Clone)").front();
  ASSERT_TRUE(hammer);
  // The single hammer starts at angle 0 (right of the ship) and turns clockwise: down the screen.
  GameObject* enemy = MakeTarget(GunPosition() + Vector3(0, 0, -5), "Enemy", 0.6f);
  engine::Ref<GameObject> bullet = MakeEnemyBullet(GunPosition() + Vector3(-5, 0, 0));
  // At about 7.6 degrees a frame, 30 frames turn the hammer some 229 degrees. That is past the
  // enemy a quarter turn away, but far short of meeting it again at 450, so exactly one hit is
  // due.
  Step(30);
  ASSERT_EQ(Damage(enemy).amounts.size(), 1u) << "one pass, one hit";
  EXPECT_FLOAT_EQ(Damage(enemy).amounts.front(), 3.0f);
  // Fifty frames make about 382 degrees in all, so the bullet half a turn from the start has been
  // passed and the enemy still has not been met twice.
  Step(20);
  EXPECT_FALSE(bullet) << "the hammer swept the bullet away";
  EXPECT_TRUE(hammer) << "hammers pierce";
}

TEST_F(AttachedSubWeaponsTest, SubVulcanFiresItsLevelsPatternInTurnWithAPauseAfterEachRound) {
  struct Case {
    int level;
    std::vector<float> sides;  // units right (+) or left (-) of the aiming line, in firing order
  };
  // Each row runs past the end of a round, so it also shows the pattern starting over. At level 2
  // the round is 0, 0.35, -0.35, and the fourth shot is back at 0.
  const Case cases[] = {
      {0, {0, 0, 0}},
      {1, {0.35f, -0.35f, 0.35f, -0.35f}},
      {2, {0, 0.35f, -0.35f, 0}},
      {3, {0.35f, -0.35f, 0.7f, -0.7f, 0.35f}},
      {4, {0, 0.35f, -0.35f, 0.7f, -0.7f, 0}},
      {5, {0.35f, -0.35f, 0.7f, -0.7f, 1.05f, -1.05f, 0.35f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    // Straight up the screen from the ship: right is +X.
    GameObject* enemy = MakeTarget({0, 0, 12});
    Fire(SUB::SUB_Vulcan, c.level);
    uint64_t mark = 0;
    // This call's result is dropped on purpose. It only moves mark past the objects that already
    // exist, so the calls in the loop report new bullets alone.
    NewObjects("", mark);
    std::vector<float> sides;
    std::vector<int> frames;
    // Stops as soon as the row is filled. The 120-frame cap keeps a turret that never fires from
    // looping for ever, and the size check afterwards reports it.
    for (int frame = 1; frame <= 120 && sides.size() < c.sides.size(); ++frame) {
      Step();
      for (GameObject* bullet : NewObjects("SubValcanBullet(Clone)", mark)) {
        frames.push_back(frame);
        // x alone gives the side because the enemy is straight ahead: the bullet flies along Z, so
        // its x does not change after it leaves.
        sides.push_back(bullet->transform().position().x - GunPosition().x);
        const Vector3 v = bullet->GetComponent<engine::Rigidbody>()->velocity;
        EXPECT_NEAR(v.x, 0.0f, 1e-4f);
        EXPECT_NEAR(v.z, 30.0f, 1e-4f);
      }
    }
    ASSERT_EQ(sides.size(), c.sides.size());
    for (size_t i = 0; i < sides.size(); ++i) EXPECT_NEAR(sides[i], c.sides[i], 1e-4f) << "bullet " << i;
    EXPECT_EQ(frames.front(), 2) << "the first leaves on the turret's first frame (it is made in frame 1)";
    const auto* turret = PlayerGun::subAttackObject->GetComponent<game::SubValcan01>();
    EXPECT_FLOAT_EQ(turret->waitTime, 0.1f - 0.01f * c.level);
    engine::DestroyImmediate(&gun->gameObject());
    engine::DestroyImmediate(enemy);
    Step(1);
  }
}

TEST_F(AttachedSubWeaponsTest, SubVulcanOfLevel1Alternates9HundredthsApartWith19AfterEachPair) {
  MakeTarget({4, 0, 10});
  Fire(SUB::SUB_Vulcan, 1);
  std::vector<int> frames;
  uint64_t mark = 0;
  NewObjects("", mark);
  for (int frame = 1; frame <= 60; ++frame) {
    Step();
    for (GameObject* bullet : NewObjects("SubValcanBullet(Clone)", mark)) {
      frames.push_back(frame);
      // Aimed at the enemy, whichever side it starts from.
      const Vector3 v = bullet->GetComponent<engine::Rigidbody>()->velocity;
      EXPECT_NEAR(glm::length(v), 30.0f, 1e-3f);
      // From the ship at (0, 0, 2) the enemy at (4, 0, 10) is 4 across and 8 up. Both sides share
      // this slope, so the shots fly parallel and do not converge on the enemy.
      EXPECT_NEAR(v.x / v.z, 4.0f / 8.0f, 1e-4f);
    }
  }
  // 0.09 s is the sixth frame after; 0.19 s the twelfth.
  std::vector<int> gaps;
  // Five gaps are enough to show the alternation. With the first shot in frame 2 they end in frame
  // 44, well inside the 60 frames run above.
  for (size_t i = 1; i < frames.size() && gaps.size() < 5; ++i) gaps.push_back(frames[i] - frames[i - 1]);
  EXPECT_EQ(gaps, (std::vector<int>{6, 12, 6, 12, 6}));
}

TEST_F(AttachedSubWeaponsTest, SubVulcanWithNoEnemyHoldsFireAndLooksAgainEachWait) {
  Fire(SUB::SUB_Vulcan, 2);
  Step(60);
  EXPECT_EQ(Count("SubValcanBullet(Clone)"), 0);
  EXPECT_EQ(Plays(game::MySound::SE_SHOT_VULCAN_MIN), 0);
  const auto* turret = PlayerGun::subAttackObject->GetComponent<game::SubValcan01>();
  // The timer must stay within one wait of 0.08 s even after a whole second without a target. That
  // shows it starts over at each look instead of growing.
  EXPECT_GT(turret->time, 0.0f);
  EXPECT_LE(turret->time, 0.08f);
  MakeTarget({0, 0, 12});
  // Five frames are 0.083 s, just over the wait, so one look at the field is sure to fall among
  // them.
  Step(5);
  EXPECT_EQ(Count("SubValcanBullet(Clone)"), 1) << "within one wait of an enemy appearing";
}

TEST_F(AttachedSubWeaponsTest, ThunderLaserFansItsBeamsByLevelForOneAndAHalfSeconds) {
  // Angles from +X, where 90 is straight up the screen. Each fan is symmetric about 90 and listed
  // in rising order, to match the sorted angles it is compared with.
  const std::vector<float> fans[] = {
      {90}, {75, 105}, {75, 90, 105}, {60, 80, 100, 120}, {60, 75, 90, 105, 120}, {55, 70, 85, 95, 110, 125}};
  for (int level = 0; level <= 5; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    Fire(SUB::THUNDER_LASER, level);
    Step(1);
    std::vector<float> angles;
    for (GameObject* beam : Live("ThunderLaser02(Clone)")) {
      const Vector3 f = beam->transform().forward();
      angles.push_back(std::atan2(f.z, f.x) * kDegrees);
      EXPECT_NEAR(Flat(beam->transform().position() - GunPosition()), 0.0f, 1e-4f);
    }
    std::sort(angles.begin(), angles.end());
    ASSERT_EQ(angles.size(), fans[level].size());
    for (size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i], fans[level][i], 1e-3f);
    // The beams ride on the ship.
    player->transform().setPosition({-2, 0, 4});
    Step(1);
    for (GameObject* beam : Live("ThunderLaser02(Clone)"))
      EXPECT_NEAR(Flat(beam->transform().position() - Vector3(-2, 0, 4)), 0.0f, 1e-4f);
    // Made in frame 1, counting from frame 2: 1.5 s is 90 frames later.
    Step(88);
    // Ninety frames have run in all. The beams count from frame 2, so their time is not quite up
    // yet, while three frames later it must be.
    EXPECT_EQ(Count("ThunderLaser02(Clone)"), static_cast<int>(fans[level].size()));
    Step(3);
    EXPECT_EQ(Count("ThunderLaser02(Clone)"), 0) << "gone after 1.5 s";
    EXPECT_FALSE(PlayerGun::subAttackObject);
    engine::DestroyImmediate(&gun->gameObject());
    // The ship is put back because the player outlives each pass, and the next level should start
    // from the same place.
    player->transform().setPosition({0, 0, 2});
    Step(1);
  }
}

TEST_F(AttachedSubWeaponsTest, ThunderLaserComesAgainThreeSecondsAfterItsStart) {
  Fire(SUB::THUNDER_LASER, 5);
  uint64_t mark = 0;
  NewObjects("", mark);
  std::vector<int> starts;
  // 200 frames leave room for the second start near frame 181 but not for a third, so exactly two
  // are expected.
  for (int frame = 1; frame <= 200; ++frame) {
    Step();
    if (!NewObjects("ThunderLaser01(Clone)", mark).empty()) starts.push_back(frame);
  }
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_NEAR(starts[1] - starts[0], 180, 1);
}

TEST_F(AttachedSubWeaponsTest, ThunderBeamsGoWhenTheirHolderIsRemovedDirectly) {
  Fire(SUB::THUNDER_LASER, 3);
  Step(1);
  ASSERT_EQ(Count("ThunderLaser02(Clone)"), 4);
  engine::Destroy(PlayerGun::subAttackObject.Get());
  Step(2);
  EXPECT_EQ(Count("ThunderLaser02(Clone)"), 0);
}

TEST_F(AttachedSubWeaponsTest, ThunderBeamHurtsAnEnemyInItEveryFifthFrame) {
  GameObject* enemy = MakeTarget({0, 0, 10});
  Fire(SUB::THUNDER_LASER, 0);
  Step(61);
  const std::vector<uint64_t>& hits = Damage(enemy).frames;
  ASSERT_GE(hits.size(), 10u);
  // The gap must be exactly five frames: the beam touches the enemy all the time, and only its own
  // throttle spaces the hits.
  for (size_t i = 1; i < hits.size(); ++i) EXPECT_EQ(hits[i] - hits[i - 1], 5u);
  EXPECT_FLOAT_EQ(Damage(enemy).amounts.front(), 0.8f);
}

TEST_F(AttachedSubWeaponsTest, ThunderFlickerJumpsItsTextureEveryTwoFrames) {
  Fire(SUB::THUNDER_LASER, 0);
  Step(2);
  GameObject* beam = Live("ThunderLaser02(Clone)").front();
  auto* flicker = beam->GetComponentInChildren<game::ThunderAnimation>();
  ASSERT_NE(flicker, nullptr);
  ASSERT_TRUE(flicker->refMaterial);
  EXPECT_NE(flicker->refMaterial,
            engine::Resources::Load<engine::Material>(content::PlayerShotsAttached::kThunderMaterial))
      << "each beam flickers on its own copy";
  EXPECT_FLOAT_EQ(flicker->refMaterial->mainTextureScale().y, flicker->ratio);
  std::vector<float> offsets;
  for (int i = 0; i < 12; ++i) {
    Step();
    offsets.push_back(flicker->refMaterial->mainTextureOffset().y);
  }
  // Twelve samples give eleven comparisons, which hold five or six jumps. A jump that lands on the
  // offset already shown is not counted, so the lower bound leaves room for that.
  int changes = 0;
  for (size_t i = 1; i < offsets.size(); ++i) {
    changes += offsets[i] != offsets[i - 1];
    EXPECT_GE(offsets[i], 0.0f);
    EXPECT_LT(offsets[i], 1.0f);
  }
  // 0.025 s is a frame and a half: a jump every second frame.
  EXPECT_GE(changes, 4);
  EXPECT_LE(changes, 6);
}

TEST_F(AttachedSubWeaponsTest, BlasterPowerAndReachFollowTheLevel) {
  struct Case {
    int level;
    float power;  // times the template's
    float speedUp;
  };
  // Odd levels raise the power and each second level raises the speed. At level 3 the attack is
  // 0.04 * 3 = 0.12 and the particles fly at 42.
  for (const Case& c :
       {Case{0, 1.25f, 0}, Case{1, 3, 0}, Case{2, 1.25f, 2}, Case{3, 3, 2}, Case{4, 1.25f, 4}, Case{5, 3, 4}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    Fire(SUB::LASER_BLASTER, c.level);
    Step(2);
    engine::Ref<GameObject> blaster = PlayerGun::subAttackObject;
    ASSERT_TRUE(blaster);
    const auto* shot = blaster->GetComponent<game::LaserBlaster>();
    EXPECT_FLOAT_EQ(shot->attackPoint, 0.04f * c.power);
    EXPECT_FLOAT_EQ(blaster->GetComponent<engine::ParticleEmitter>()->worldVelocity.z, 40.0f + c.speedUp);
    engine::DestroyImmediate(&gun->gameObject());
    // The blaster is not a child of the gun, so destroying the gun does not take it along.
    engine::DestroyImmediate(blaster.Get());
    Step(1);
  }
}

TEST_F(AttachedSubWeaponsTest, BlasterBendsAwayFromTheShipsMotionAndLeansSlowly) {
  Fire(SUB::LASER_BLASTER, 0);
  Step(2);
  GameObject* blaster = PlayerGun::subAttackObject.Get();
  ASSERT_NE(blaster, nullptr);
  const auto* shot = blaster->GetComponent<game::LaserBlaster>();
  const auto* beam = blaster->GetComponent<engine::ParticleEmitter>();
  EXPECT_EQ(blaster->transform().parent(), nullptr) << "it follows the gun on its own";
  // Moving left: the beam is pushed right and leans toward +15 degrees, a sixtieth of the way a frame.
  player->transform().setPosition({-1, 0, 2});
  Step(1);
  EXPECT_NEAR(blaster->transform().position().x, -1.0f, 1e-5f);
  EXPECT_GT(beam->force.x, 0.0f);
  EXPECT_NEAR(shot->angle, 15.0f / 60.0f, 1e-4f);
  for (int i = 0; i < 30; ++i) {
    player->transform().setPosition({-1.0f - 0.1f * i, 0, 2});
    Step(1);
  }
  const float leaned = shot->angle;
  // The lean closes a sixtieth of its remaining distance to 15 in each moving frame, which brings
  // it to about 6 degrees by now.
  EXPECT_GT(leaned, 5.0f);
  // Standing still, the force goes and the lean returns slowly.
  Step(1);
  Step(1);
  EXPECT_EQ(beam->force.x, 0.0f);
  EXPECT_LT(shot->angle, leaned);
  EXPECT_GT(shot->angle, leaned * 0.9f);
  // Moving right: pushed left.
  player->transform().setPosition({2, 0, 2});
  Step(1);
  EXPECT_LT(beam->force.x, 0.0f);
}

TEST_F(AttachedSubWeaponsTest, BlasterHurtsWhatItsParticlesTouch) {
  GameObject* enemy = MakeTarget({0, 0, 10}, "Enemy", 1.0f);
  GameObject* item = MakeTarget({4, 0, 4}, "Item", 1.0f);
  Fire(SUB::LASER_BLASTER, 1);
  Step(60);
  // More than 30 hits in 60 frames means that the beam hurts in over half of them, unlike the
  // thunder beam with its five-frame gap.
  EXPECT_GT(Damage(enemy).amounts.size(), 30u);
  EXPECT_FLOAT_EQ(Damage(enemy).amounts.front(), 0.12f);
  EXPECT_TRUE(Damage(item).amounts.empty()) << "out of the beam";
}

TEST_F(AttachedSubWeaponsTest, AWindingDownBlasterDoesNotBlockTheNextOne) {
  Fire(SUB::LASER_BLASTER, 0);
  Step(30);
  // A reference of its own is needed because subAttackObject lets go of the beam as soon as it
  // starts to wind down.
  engine::Ref<GameObject> first = PlayerGun::subAttackObject;
  ASSERT_TRUE(first);
  // The fire request stops (the ship leaves the front, a boss comes): the beam winds down.
  gun->SetAttackFlag(false);
  Step(1);
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->GetComponent<game::LaserBlaster>()->deleteFlag);
  // Only the making of new particles stops. Those already in flight go on, which is why the object
  // has to outlive the fire request.
  EXPECT_FALSE(first->GetComponent<engine::ParticleEmitter>()->emit);
  EXPECT_FALSE(PlayerGun::subAttackObject);
  gun->SetAttackFlag(true);
  Step(1);
  engine::Ref<GameObject> second = PlayerGun::subAttackObject;
  ASSERT_TRUE(second);
  EXPECT_NE(second.Get(), first.Get());
  EXPECT_TRUE(first) << "the old beam is still flying out";
  // The old one goes once its last particle has (0.45 s).
  Step(40);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
}

TEST_F(AttachedSubWeaponsTest, BlasterEndedByMessageOrLosingItsGunStillGoes) {
  struct Case {
    const char* name;
    bool byMessage;
  };
  for (const Case& c : {Case{"\"MyDestroy\" sent to it by name", true}, Case{"its gun removed", false}}) {
    SCOPED_TRACE(c.name);
    Fire(SUB::LASER_BLASTER, 0);
    Step(10);
    engine::Ref<GameObject> blaster = PlayerGun::subAttackObject;
    ASSERT_TRUE(blaster);
    if (c.byMessage)
      blaster->SendMessage("MyDestroy");
    else
      engine::Destroy(&gun->gameObject());
    // A removed gun is gone at the end of the next frame; the beam sees it the frame after.
    Step(2);
    // The flag is required only in the message case; with the gun removed, either value passes
    // here.
    EXPECT_TRUE(blaster->GetComponent<game::LaserBlaster>()->deleteFlag || !c.byMessage);
    // Compared with the old blaster and not with null, because a gun that is still firing may
    // already have made another one.
    EXPECT_NE(PlayerGun::subAttackObject.Get(), blaster.Get()) << "the gun no longer counts it";
    Step(60 * 3 + 1);
    EXPECT_FALSE(blaster);
    // In the other case the gun is already gone, and its pointer must not be used again.
    if (c.byMessage) engine::DestroyImmediate(&gun->gameObject());
    Step(1);
  }
}

}  // namespace
