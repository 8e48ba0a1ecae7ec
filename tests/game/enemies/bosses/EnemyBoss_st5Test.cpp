// The stage-5 boss: each pass of "Dummy Take 001" (200 frames at 30 a second) opens the arms at
// 1 s, burns the inner lasers for c = 3 / animation speed seconds with the clip standing still,
// sprays circle shots from frame 70, reverses the spin for the outer lasers at 4.67 s, shuts the
// arms at 5.67 s; after the clip a pause of c / 2, and the next pass.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "game/enemies/attacks/EnemyAttackLaser.h"
#include "game/enemies/attacks/EnemyAttackShotGun.h"
#include "game/enemies/bosses/EnemyBoss_st5.h"
#include "tests/game/enemies/bosses/StageBossTestSupport.h"

namespace bosstest {
namespace {

using Boss = game::EnemyBoss_st5;

const BossSpec kStage5{
    .model = "boss_st5",
    .parts = {{"bl_arm1", {"w_bl_laser_01", "w_bl_laser_02"}},
              {"br_arm1", {"w_br_laser_01", "w_br_laser_02"}},
              {"fl_arm1", {"w_fl_laser_01", "w_fl_laser_02"}},
              {"fr_arm1", {"w_fr_laser_01", "w_fr_laser_02"}}},
};
const std::vector<std::string> kInner{"w_bl_laser_01", "w_br_laser_01", "w_fl_laser_01", "w_fr_laser_01"};
const std::vector<std::string> kOuter{"w_bl_laser_02", "w_br_laser_02", "w_fl_laser_02", "w_fr_laser_02"};

class Stage5BossTest : public StageBossFixture {
 protected:
  Boss* Spawn(int level) {
    game::GameManager::SetGameLevel(level);
    Boss* boss = SpawnBoss<Boss>(kStage5);
    boss->IsEnemyAttack = [] { return true; };
    return boss;
  }
  // The muzzles that carry a live beam, in creation order.
  static std::vector<std::string> BeamMuzzles() {
    std::vector<std::string> out;
    for (game::EnemyAttackLaser* beam : engine::FindObjectsOfType<game::EnemyAttackLaser>())
      if (!beam->gameObject().IsDestroyRequested())
        out.push_back(beam->transform().parent() ? beam->transform().parent()->gameObject().name : "(none)");
    return out;
  }
  static bool Shielded(Boss* boss, const std::string& arm) {
    engine::GameObject* part = Part(boss, arm);
    return part && part->GetComponent<game::EnemyBossChildLifeController>()->isInvalid;
  }
  static float DummySpeed(Boss* boss) { return boss->refAnimation->GetSpeed(boss->dummyAnimName); }
  int CircleShots() const { return Plays(game::MySound::SE_SHOT_VULCAN_MIN); }
};

// With c = 3 / a at animation speed a, frames of one pass counted from the battle's first frame:
// the inner beams at c/2 + 1/a s, the outer ones 220/a frames after the inner ones end, the arms
// shut 60/a frames after those end and the clip 60/a later; the next inner beams 850/a frames after
// the first.
struct PassCase {
  int level;
  float animSpeed;
  int circleShots;  // Order_03 events a pass: every frame step from 70 below 130
};
class Stage5PassTest : public Stage5BossTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(Stage5PassTest, APassOpensTheArmsBurnsBothLaserSetsWithTheClipStillAndShutsThemAgain) {
  const float a = GetParam().animSpeed;
  const auto frames = [a](float f) { return f / a; };
  Boss* boss = Spawn(GetParam().level);
  EXPECT_EQ(boss->laserState, Boss::LASER_STATE::WAIT_REPLAY) << "waiting, so that the first pass comes";
  RunUntilBattle(boss);
  EXPECT_FLOAT_EQ(boss->bodyRotSpeed, -20.0f * Boss::kSpinFactor[GetParam().level]);
  EXPECT_EQ(boss->refAnimation->clip->name, "Dummy Take 001");
  EXPECT_FLOAT_EQ(DummySpeed(boss), a);
  for (const char* arm : Boss::kPartNames) EXPECT_TRUE(Shielded(boss, arm)) << arm << " wakes shielded";

  EXPECT_NEAR(FramesUntil([] { return !BeamMuzzles().empty(); }, 60 * 60), frames(150.0f), 2.0);
  EXPECT_EQ(BeamMuzzles(), kInner);
  for (game::EnemyAttackLaser* beam : engine::FindObjectsOfType<game::EnemyAttackLaser>()) {
    EXPECT_FLOAT_EQ(beam->scaleMax, 0.09f);
    EXPECT_NEAR(beam->deathTime, 3.0f / a, 0.05f);
  }
  for (const char* arm : Boss::kPartNames) EXPECT_FALSE(Shielded(boss, arm)) << arm;
  EXPECT_EQ(DummySpeed(boss), 0.0f) << "the clip stands still while the beams burn";
  EXPECT_EQ(Plays(game::MySound::SE_SHOT_LASER_MIN), 1);
  boss->nowVelocity = boss->moveVelocity;
  Step(10);
  EXPECT_NEAR(boss->nowVelocity, boss->moveVelocity * std::pow(0.98f, 10.0f), 0.01f * boss->moveVelocity);
  EXPECT_EQ(boss->rotState, 1);

  EXPECT_NEAR(FramesUntil([boss] { return DummySpeed(boss) > 0.0f; }, 60 * 60), frames(180.0f) - 10, 2.0);
  EXPECT_EQ(CircleShots(), 0);
  EXPECT_NEAR(FramesUntil([] { return !BeamMuzzles().empty(); }, 60 * 60), frames(220.0f), 2.0);
  EXPECT_EQ(BeamMuzzles(), kOuter);
  EXPECT_EQ(CircleShots(), GetParam().circleShots);
  EXPECT_EQ(boss->rotState, -1) << "the outer lasers sweep the other way";
  EXPECT_EQ(Plays(game::MySound::SE_SHOT_LASER_MIN), 2);

  EXPECT_NEAR(FramesUntil([boss] { return Shielded(boss, "bl_arm1"); }, 60 * 60), frames(180.0f + 60.0f), 2.0);
  for (const char* arm : Boss::kPartNames) EXPECT_TRUE(Shielded(boss, arm)) << arm;
  EXPECT_FLOAT_EQ(boss->nowVelocity, boss->moveVelocity);
  EXPECT_NEAR(FramesUntil([boss] { return boss->rotState == 1; }, 60 * 60), frames(60.0f), 2.0);
  EXPECT_NEAR(FramesUntil([] { return !BeamMuzzles().empty(); }, 60 * 60), frames(90.0f + 60.0f), 3.0);
  EXPECT_EQ(BeamMuzzles(), kInner);
  ExpectDecoysUntouched();
}

INSTANTIATE_TEST_SUITE_P(Stage5Boss, Stage5PassTest,
                         ::testing::Values(PassCase{2, 1.0f, 12}, PassCase{0, 0.25f, 9}, PassCase{4, 1.0f, 30}));

TEST_F(Stage5BossTest, LostArmsTakeTheirLasersAndCircleTurnsWithThemAndTheLastOneEndsTheClip) {
  Boss* boss = Spawn(2);
  RunUntilBattle(boss);
  ASSERT_GT(FramesUntil([] { return !BeamMuzzles().empty(); }, 60 * 60), 0);
  // An arm lost while its beam burns takes the beam with it; the others burn on and the pass
  // goes on as before.
  LosePart(boss, "bl_arm1");
  EXPECT_EQ(BeamMuzzles(), (std::vector<std::string>{"w_br_laser_01", "w_fl_laser_01", "w_fr_laser_01"}));
  EXPECT_EQ(boss->Muzzle(Boss::BOSS_ATTACKER::w_bl_laser_01), nullptr);
  EXPECT_EQ(boss->Muzzle(Boss::BOSS_ATTACKER::w_bl_laser_02), nullptr);
  LosePart(boss, "fr_arm1");
  ASSERT_GT(FramesUntil([] { return !BeamMuzzles().empty() && BeamMuzzles()[0] == "w_br_laser_02"; }, 60 * 60), 0);
  EXPECT_EQ(BeamMuzzles(), (std::vector<std::string>{"w_br_laser_02", "w_fl_laser_02"}));
  // Twelve events went round the four muzzles three times: the two left fired three times each.
  EXPECT_EQ(CircleShots(), 6);

  // The next pass: the two inner muzzles left, the clip standing still while they burn.
  ASSERT_GT(FramesUntil(
                [] {
                  return BeamMuzzles() == std::vector<std::string>{"w_br_laser_01", "w_fl_laser_01"};
                },
                60 * 60),
            0);
  EXPECT_EQ(DummySpeed(boss), 0.0f);
  EXPECT_TRUE(boss->isInvalid);

  // With every arm gone the clip never plays again; the core fires its volley and spins on.
  LosePart(boss, "br_arm1");
  LosePart(boss, "fl_arm1");
  Step();
  EXPECT_FALSE(boss->isInvalid);
  Step(30 * kFramesPerSecond);
  EXPECT_FALSE(boss->refAnimation->IsPlaying());
  EXPECT_TRUE(BeamMuzzles().empty());
  EXPECT_EQ(boss->laserState, Boss::LASER_STATE::IDLE);
}

TEST_F(Stage5BossTest, TheEventsActOnlyInBattleWhileTheCoreScriptRuns) {
  Boss* boss = Spawn(2);
  for (const char* event : {"Order_00", "Order_02", "Order_03"}) boss->SendMessage(event);
  EXPECT_EQ(boss->laserState, Boss::LASER_STATE::WAIT_REPLAY);
  EXPECT_EQ(boss->rotState, 1);
  EXPECT_EQ(boss->circleShotState, 0);
  RunUntilBattle(boss);
  boss->setEnabled(false);
  for (const char* event : {"Order_00", "Order_02", "Order_03"}) boss->SendMessage(event);
  EXPECT_EQ(boss->laserState, Boss::LASER_STATE::WAIT_REPLAY);
  EXPECT_EQ(boss->circleShotState, 0);
  EXPECT_TRUE(Shielded(boss, "fr_arm1"));
  boss->setEnabled(true);
  boss->SendMessage("Order_03");
  EXPECT_EQ(boss->circleShotState, 1);
  EXPECT_EQ(CircleShots(), 1);
}

// The game's own boss: every muzzle inside itself, its circle shot a spray aimed at the player.
TEST_F(Stage5BossTest, TheGameBossFindsItsMuzzlesAndSpraysCircleShotsAtThePlayer) {
  Boss* boss = SpawnGameBoss<Boss>(5);
  ASSERT_NE(boss, nullptr);
  for (int i = 0; i < Boss::BOSS_ATTACKER::MAX; ++i) EXPECT_NE(boss->Muzzle(i), nullptr) << Boss::kAttackerNames[i];
  ASSERT_NE(boss->circleShotPrefab, nullptr);
  RunUntilBattle(boss);
  player->transform().setPosition({0.0f, 0.0f, -20.0f});
  boss->SendMessage("Order_03");
  std::vector<game::EnemyAttackShotGun*> sprays = engine::FindObjectsOfType<game::EnemyAttackShotGun>();
  ASSERT_EQ(sprays.size(), 1u);
  const engine::Vector3 from = boss->Muzzle(0)->position();
  const float toPlayer = std::atan2(-20.0f - from.z, 0.0f - from.x) * 57.29578f;
  EXPECT_NEAR(sprays[0]->moveAngle, toPlayer, 0.01f);
  EXPECT_FLOAT_EQ(sprays[0]->moveVelocity, 0.75f * boss->shotVelocity);
  EXPECT_EQ(sprays[0]->createNum, boss->attackNumShotGun);
}

}  // namespace
}  // namespace bosstest
