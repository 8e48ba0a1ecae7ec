// The stage-2 boss: both lasers after each pass of its clip, slowing 2 % a frame while a beam
// lasts, and both forward vulcans from the clip's event, with fans that grow with difficulty.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/physics/Rigidbody.h"

#include "game/enemies/bosses/EnemyBoss_st2.h"
#include "tests/game/enemies/bosses/StageBossTestSupport.h"

namespace bosstest {
namespace {

using Boss = game::EnemyBoss_st2;
constexpr const char* kLeftLaser = "w_l_laser_01_laser";
constexpr const char* kRightLaser = "w_r_laser_01_laser";
constexpr const char* kLeftVulcan = "w_l_vulcan_02_foward";
constexpr const char* kRightVulcan = "w_r_vulcan_02_foward";

const BossSpec kStage2{
    .model = "boss_st2",
    .parts = {{"left_arm1", {kLeftLaser, kLeftVulcan}},
              {"left_leg1", {}},
              {"right_arm1", {kRightLaser, kRightVulcan}},
              {"right_leg1", {}}},
};

class Stage2BossTest : public StageBossFixture {
 protected:
  // The template lists the mounts' places in the boss's order.
  Boss* Spawn(int level, int bossType = 0) {
    game::GameManager::SetGameLevel(level);
    return SpawnBoss<Boss>(kStage2, [bossType](Boss& boss) {
      boss.bossType = bossType;
      for (const char* name : {kLeftLaser, kLeftVulcan, kRightLaser, kRightVulcan})
        boss.refBornTransform.push_back(boss.transform().FindInSubtree(name, true));
    });
  }
};

TEST_F(Stage2BossTest, ForwardVulcanFansGrowWithDifficultyAndLasersGetTheirBeamTimeAndRate) {
  // Very easy and easy fire single bullets; very hard twenty (a full circle at twice the step).
  const int expected[] = {1, 1, 5, 10, 20};
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE(level);
    Boss* boss = Spawn(level);
    RunUntilBattle(boss);
    for (const char* vulcan : {kLeftVulcan, kRightVulcan})
      EXPECT_EQ(Mount(boss, vulcan)->shotNums, std::vector<int>{expected[level]}) << vulcan;
    for (const char* laser : {kLeftLaser, kRightLaser}) {
      EXPECT_FLOAT_EQ(Mount(boss, laser)->laserTime, Boss::LASER_TIME) << laser;
      EXPECT_EQ(Mount(boss, laser)->spanRatios, std::vector<float>{Boss::LASER_SPAN_RATIO}) << laser;
      EXPECT_TRUE(Mount(boss, laser)->shotNums.empty()) << laser;
    }
    engine::Destroy(&boss->gameObject());
    Step();
  }
  ExpectDecoysUntouched();
}

// With nothing playing, the lasers fire once the laser count reaches 1 s of clip time: 1 s on
// normal, 4 s at the quarter animation speed of very easy.
struct LaserCase {
  int level;
  int frames;
};
class Stage2LaserTest : public Stage2BossTest, public ::testing::WithParamInterface<LaserCase> {};

TEST_P(Stage2LaserTest, BothLasersFireAfterTheLaserWaitAndTheBossSlowsWhileABeamLasts) {
  Boss* boss = Spawn(GetParam().level);
  RunUntilBattle(boss);
  ProbeMount* left = Mount(boss, kLeftLaser);
  ProbeMount* right = Mount(boss, kRightLaser);
  const int frames = FramesUntil([left] { return left->orders > 0; }, 10 * kFramesPerSecond);
  EXPECT_NEAR(frames, GetParam().frames, 1.0);
  EXPECT_EQ(left->orders, 1);
  EXPECT_EQ(right->orders, 1);
  EXPECT_EQ(boss->laserState, Boss::LASER_STATE::FIRING);
  EXPECT_EQ(Mount(boss, kLeftVulcan)->orders, 0) << "the vulcans fire from the clip's event only";

  // 2 % a frame while any beam exists, full speed at once when the last one ends.
  boss->nowVelocity = boss->moveVelocity;
  left->beam = true;
  Step(30);
  EXPECT_NEAR(boss->nowVelocity, boss->moveVelocity * std::pow(0.98f, 30.0f), 1e-3f);
  left->beam = false;
  right->beam = true;
  Step(10);
  EXPECT_NEAR(boss->nowVelocity, boss->moveVelocity * std::pow(0.98f, 40.0f), 1e-3f);
  right->beam = false;
  Step();
  EXPECT_FLOAT_EQ(boss->nowVelocity, boss->moveVelocity);
  EXPECT_EQ(left->orders, 1);

  // And the next pair after the same wait.
  const int again = FramesUntil([left] { return left->orders > 1; }, 10 * kFramesPerSecond);
  EXPECT_NEAR(again, GetParam().frames, 2.0);
  EXPECT_EQ(right->orders, 2);
}

INSTANTIATE_TEST_SUITE_P(Stage2Boss, Stage2LaserTest, ::testing::Values(LaserCase{2, 60}, LaserCase{0, 240}));

TEST_F(Stage2BossTest, ALostArmTakesItsLaserAndVulcanOutOfEveryOrder) {
  Boss* boss = Spawn(2, 1);
  RunUntilBattle(boss);
  LosePart(boss, "left_arm1");
  EXPECT_EQ(boss->Attacker(Boss::BOSS_ATTACKER::w_l_laser_01_laser), nullptr);
  ProbeMount* right = Mount(boss, kRightLaser);
  ProbeMount* rightVulcan = Mount(boss, kRightVulcan);
  boss->SendMessage("OrderAttack_01");
  EXPECT_EQ(rightVulcan->orders, 1);

  boss->bossType = 0;
  boss->gameObject().GetComponent<engine::Animation>()->Stop();
  ASSERT_GT(FramesUntil([right] { return right->orders > 0; }, 10 * kFramesPerSecond), 0);
  // The lost laser's beam cannot hold the boss back: with the right beam gone it is at full speed.
  boss->nowVelocity = 1.0f;
  Step();
  EXPECT_FLOAT_EQ(boss->nowVelocity, boss->moveVelocity);
  ExpectDecoysUntouched();
}

// The event at 1 s of "Dummy Take 001" (frames 0 to 120 of the clip at 30 a second: 4 s a pass at
// speed 1, 16 s at the quarter speed of very easy) orders both vulcans, once a pass.
struct EventCase {
  int level;
  int framesPerPass;
};
class Stage2EventTest : public Stage2BossTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(Stage2EventTest, TheClipEventOrdersBothForwardVulcansOncePerPass) {
  Boss* boss = Spawn(GetParam().level, 1);
  ProbeMount* left = Mount(boss, kLeftVulcan);
  ProbeMount* right = Mount(boss, kRightVulcan);
  boss->SendMessage("OrderAttack_01");
  EXPECT_EQ(left->orders, 0) << "no order before the battle";
  auto* animation = boss->gameObject().GetComponent<engine::Animation>();
  EXPECT_TRUE(animation->GetClip(game::EnemyBoss::kEntryClip)->events().empty()) << "the event goes on a copy";

  RunUntilBattle(boss);
  ASSERT_GT(FramesUntil([left] { return left->orders > 0; }, 30 * kFramesPerSecond), 0);
  EXPECT_EQ(right->orders, 1);
  const int pass = FramesUntil([left] { return left->orders > 1; }, 30 * kFramesPerSecond);
  EXPECT_NEAR(pass, GetParam().framesPerPass, 2.0);
  EXPECT_EQ(right->orders, 2);
}

INSTANTIATE_TEST_SUITE_P(Stage2Boss, Stage2EventTest, ::testing::Values(EventCase{2, 240}, EventCase{0, 960}));

// The game's own stage-2 boss and its real forward vulcans: the clip event's order leaves as a fan
// of 20 bullets 18 degrees apart (a full circle) from each vulcan on very hard, one on very easy.
// Directions are read to the whole degree.
class Stage2RealBossTest : public Stage2BossTest {
 protected:
  // Bullet directions in whole degrees 0..359 of every enemy shot on the field, by the x where
  // it left (one list per muzzle).
  static std::map<int, std::vector<int>> FansByMuzzle() {
    std::map<int, std::vector<int>> fans;
    for (engine::GameObject* shot : engine::GameObject::FindGameObjectsWithTag("AttackEnemy")) {
      auto* body = shot->GetComponent<engine::Rigidbody>();
      if (!body || shot->IsDestroyRequested()) continue;
      int degrees = static_cast<int>(std::lround(std::atan2(body->velocity.z, body->velocity.x) * 57.29578f));
      degrees = (degrees % 360 + 360) % 360;
      fans[static_cast<int>(std::lround(shot->transform().position().x * 10.0f))].push_back(degrees);
    }
    for (auto& [x, fan] : fans) std::sort(fan.begin(), fan.end());
    return fans;
  }
};

TEST_F(Stage2RealBossTest, TheGameBossHasEveryMountInItsOrder) {
  Boss* boss = SpawnGameBoss<Boss>(2);
  ASSERT_NE(boss, nullptr);
  for (int i = 0; i < Boss::BOSS_ATTACKER::MAX; ++i) EXPECT_NE(boss->Attacker(i), nullptr) << i;
  EXPECT_NE(boss->gameObject().GetComponent<engine::Animation>()->GetClip(boss->dummyAnimName), nullptr);
}

TEST_F(Stage2RealBossTest, ForwardVulcansFireFullCirclesOfTwentyOnVeryHardAndSingleBulletsOnVeryEasy) {
  for (int level : {4, 0}) {
    SCOPED_TRACE(level);
    game::GameManager::SetGameLevel(level);
    Boss* boss = SpawnGameBoss<Boss>(2);
    ASSERT_NE(boss, nullptr);
    boss->IsEnemyAttack = [] { return false; };  // the core's own volley stays out of the count
    RunUntilBattle(boss);
    for (engine::GameObject* shot : engine::GameObject::FindGameObjectsWithTag("AttackEnemy"))
      engine::DestroyImmediate(shot);

    boss->OrderAttack_01();
    const auto fans = FansByMuzzle();
    ASSERT_EQ(fans.size(), 2u) << "one fan from each forward vulcan";
    for (const auto& [x, fan] : fans) {
      if (level == 0) {
        EXPECT_EQ(fan.size(), 1u);
        continue;
      }
      ASSERT_EQ(fan.size(), 20u);
      // The sine table works in whole degrees, so a step can read one degree either way.
      for (size_t i = 1; i < fan.size(); ++i) EXPECT_NEAR(fan[i] - fan[i - 1], 18, 1) << i;
      EXPECT_NEAR(fan.front() + 360 - fan.back(), 18, 1) << "the fan closes the circle";
    }
    engine::DestroyImmediate(&boss->gameObject());
  }
}

}  // namespace
}  // namespace bosstest
