// The stage-6 boss: three aimed bursts 0.65 s apart, then a forward stream of difficulty + 8 shots,
// then every missile launcher, each wait shifted by +0.2 s (very easy) to -0.2 s (very hard); its
// parts open from 1 s to 4 s of each pass of its 4.5 s clip and 1 s pause; it sweeps from side to
// side at the top of the field.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "game/enemies/bosses/EnemyBoss_st6.h"
#include "tests/game/enemies/bosses/StageBossTestSupport.h"

namespace bosstest {
namespace {

using Boss = game::EnemyBoss_st6;

const BossSpec kStage6{
    .model = "boss_st6",
    .parts = {{"back", {"w_s_vulcan_04/w_b_vulcan_01_player"}},
              {"front", {"w_s_vulcan_01_foward", "w_s_vulcan_02_foward", "w_s_vulcan_03_foward"}},
              {"left_wing1",
               {"w_l_vulcan_01_foward", "w_l_vulcan_02_player", "w_l_vulcan_03_missile", "w_l_vulcan_04_missile",
                "w_l_vulcan_05_missile", "w_l_vulcan_06_missile"}},
              {"right_wing1",
               {"w_r_vulcan_01_foward", "w_r_vulcan_02_player", "w_r_vulcan_03_missile", "w_r_vulcan_04_missile",
                "w_r_vulcan_05_missile", "w_r_vulcan_06_missile"}}},
};

class Stage6BossTest : public StageBossFixture {
 protected:
  Boss* Spawn(int level) {
    game::GameManager::SetGameLevel(level);
    Boss* boss = SpawnBoss<Boss>(kStage6);
    boss->IsEnemyAttack = [] { return true; };
    return boss;
  }
  std::vector<int> Orders(Boss* boss) {
    std::vector<int> out;
    for (const char* name : Boss::kAttackerNames) {
      ProbeMount* mount = Mount(boss, name);
      out.push_back(mount ? mount->orders : -1);
    }
    return out;
  }
  static bool Shielded(Boss* boss, const std::string& part) {
    engine::GameObject* object = Part(boss, part);
    return object && object->GetComponent<game::EnemyBossChildLifeController>()->isInvalid;
  }
  static float Yaw(Boss* boss) {
    float yaw = boss->transform().eulerAngles().y;
    return yaw > 180.0f ? yaw - 360.0f : yaw;
  }
};

struct CycleCase {
  int level;
  int streamShots;
  float streamSeconds;
  float shift;  // attackerTimeLevel
};
class Stage6CycleTest : public Stage6BossTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(Stage6CycleTest, AimedBurstsThenTheForwardStreamThenTheMissilesAtTheirWaits) {
  const CycleCase c = GetParam();
  Boss* boss = Spawn(c.level);
  for (const char* name : Boss::kAttackerNames) EXPECT_FALSE(Mount(boss, name)->enabled()) << name;
  RunUntilBattle(boss);
  for (const char* name : Boss::kAttackerNames) EXPECT_TRUE(Mount(boss, name)->enabled()) << name;
  Step();  // state 2 tunes the mounts and shuts the parts
  for (int i = 1; i < Boss::BOSS_ATTACKER::MAX; ++i) {
    const bool aimed = i == Boss::BOSS_ATTACKER::w_l_vulcan_02_player || i == Boss::BOSS_ATTACKER::w_r_vulcan_02_player;
    const bool forward =
        i == Boss::BOSS_ATTACKER::w_l_vulcan_01_foward || i == Boss::BOSS_ATTACKER::w_r_vulcan_01_foward;
    const std::vector<int> expected = aimed     ? std::vector<int>{1, 3}
                                      : forward ? std::vector<int>{1, 1}
                                                : std::vector<int>{1};
    EXPECT_EQ(Mount(boss, Boss::kAttackerNames[i])->shotNums, expected) << Boss::kAttackerNames[i];
  }
  ProbeMount* back = Mount(boss, "w_b_vulcan_01_player");
  EXPECT_EQ(back->spanRatios, std::vector<float>{0.5f});
  EXPECT_FLOAT_EQ(back->slipAngle, 18.0f);
  for (const char* part : Boss::kPartNames) EXPECT_TRUE(Shielded(boss, part)) << part;

  ProbeMount* aimed = Mount(boss, "w_l_vulcan_02_player");
  ProbeMount* forward = Mount(boss, "w_r_vulcan_01_foward");
  ProbeMount* missile = Mount(boss, "w_r_vulcan_06_missile");
  const auto toNext = [&](ProbeMount* mount) {
    const int before = mount->orders;
    return FramesUntil([mount, before] { return mount->orders > before; }, 10 * kFramesPerSecond);
  };
  const auto seconds = [](float s) { return s * kFramesPerSecond; };
  // Waits are whole frames: a wait ends on the frame that takes the timer below 0.
  constexpr double kFrame = 1.5;
  EXPECT_LE(toNext(aimed), 1) << "the first burst comes with the first frame of the sweep";
  EXPECT_NEAR(toNext(aimed), seconds(0.65f + c.shift), kFrame);
  EXPECT_NEAR(toNext(aimed), seconds(0.65f + c.shift), kFrame);
  EXPECT_NEAR(toNext(forward), seconds(1.75f + c.shift), kFrame);
  for (int shot = 1; shot < c.streamShots; ++shot) EXPECT_NEAR(toNext(forward), seconds(c.streamSeconds), kFrame);
  EXPECT_NEAR(toNext(missile), seconds(1.5f + c.shift), kFrame);
  EXPECT_NEAR(toNext(aimed), seconds(1.5f + c.shift), kFrame);

  std::vector<int> expected(Boss::BOSS_ATTACKER::MAX, 0);
  for (int i : Boss::kAimedMounts) expected[static_cast<size_t>(i)] = 4;
  for (int i : Boss::kForwardMounts) expected[static_cast<size_t>(i)] = c.streamShots;
  for (int i : Boss::kMissileLaunchers) expected[static_cast<size_t>(i)] = 1;
  EXPECT_EQ(Orders(boss), expected) << "the bow guns and the rear turret fire on their own, never ordered";
  ExpectDecoysUntouched();
}

INSTANTIATE_TEST_SUITE_P(Stage6Boss, Stage6CycleTest,
                         ::testing::Values(CycleCase{0, 8, 0.46f, 0.2f}, CycleCase{4, 12, 0.30f, -0.2f}));

// The parts open 1 s into each pass and shut 3 s later, a pass every 4.5 s / animation speed plus
// the 1 s pause: on normal open 1 s to 4 s of every 5.5 s, on very easy 4 s to 16 s of every 19 s.
struct ClipCase {
  int level;
  float openAfter, openFor, period;
};
class Stage6ClipTest : public Stage6BossTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(Stage6ClipTest, ThePartsOpenAndShutWithTheClip) {
  const ClipCase c = GetParam();
  Boss* boss = Spawn(c.level);
  RunUntilBattle(boss);
  Step();
  EXPECT_EQ(boss->refAnimation->clip->name, "Dummy Take 001");
  // The pause before the first pass, then a second in at the clip's speed.
  EXPECT_NEAR(FramesUntil([boss] { return !Shielded(boss, "front"); }, 60 * kFramesPerSecond),
              (1.0f + c.openAfter) * kFramesPerSecond, 2.0);
  for (const char* part : Boss::kPartNames) EXPECT_FALSE(Shielded(boss, part)) << part;
  EXPECT_NEAR(FramesUntil([boss] { return Shielded(boss, "front"); }, 60 * kFramesPerSecond),
              c.openFor * kFramesPerSecond, 2.0);
  EXPECT_NEAR(FramesUntil([boss] { return !Shielded(boss, "front"); }, 60 * kFramesPerSecond),
              (c.period - c.openFor) * kFramesPerSecond, 2.0);
}

INSTANTIATE_TEST_SUITE_P(Stage6Boss, Stage6ClipTest,
                         ::testing::Values(ClipCase{2, 1.0f, 3.0f, 5.5f}, ClipCase{0, 4.0f, 12.0f, 19.0f}));

TEST_F(Stage6BossTest, ItSquaresUpForTheBurstsAndTurnsTowardThePlayerForTheStream) {
  Boss* boss = Spawn(2);
  RunUntilBattle(boss);
  Step();
  boss->transform().setEulerAngles({0.0f, 40.0f, 0.0f});
  Step(30);  // a 5 % share of the turn a frame: almost square within half a second
  EXPECT_NEAR(Yaw(boss), 0.0f, 40.0f * std::pow(0.95f, 30.0f) + 0.5f);

  // Down and to the right of the boss (at about -45 degrees as it sweeps): the stream turns it
  // toward heading 270 - that angle, about -45, by 1 % of the turn a frame.
  const engine::Vector3 at = boss->transform().position();
  player->transform().setPosition(at + engine::Vector3(10.0f, 0.0f, -10.0f));
  ASSERT_GT(FramesUntil([boss] { return boss->attackerState == Boss::ATTACK_STEP::FORWARD_STREAM; }, 600), 0);
  Step(150);
  EXPECT_LT(Yaw(boss), -15.0f);
  EXPECT_GT(Yaw(boss), -60.0f);
}

TEST_F(Stage6BossTest, ItSweepsBetweenTheHalvesOfTheFieldAfterClimbingToItsFirstPoint) {
  Boss* boss = Spawn(2);
  boss->route = {{0, 0, 10}, {0, 0, 12}};
  RunUntilBattle(boss);
  Step();
  EXPECT_EQ(boss->state, Boss::SWEEP_STATE::TO_ROUTE_POINT);
  ASSERT_GT(FramesUntil([boss] { return boss->state == Boss::SWEEP_STATE::TO_LEFT; }, 600), 0);
  EXPECT_GE(boss->transform().position().z, 12.0f);
  // At 0.8 x its speed to half the left edge (-4), then to half the right (+4).
  ASSERT_GT(FramesUntil([boss] { return boss->state == Boss::SWEEP_STATE::TO_RIGHT; }, 600), 0);
  EXPECT_NEAR(boss->transform().position().x, -4.0f, 0.2f);
  const int across = FramesUntil([boss] { return boss->state == Boss::SWEEP_STATE::TO_LEFT; }, 600);
  EXPECT_NEAR(across, 8.0f / (0.8f * boss->moveVelocity) * kFramesPerSecond, 3.0);
}

TEST_F(Stage6BossTest, LostPartsTakeTheirMountsOutOfTheCycleAndTheLastOneFreesTheCore) {
  Boss* boss = Spawn(2);
  RunUntilBattle(boss);
  LosePart(boss, "left_wing1");
  Step(20 * kFramesPerSecond);  // two whole cycles
  const std::vector<int> orders = Orders(boss);
  for (int i : {4, 5, 6, 7, 8, 9}) EXPECT_EQ(orders[static_cast<size_t>(i)], -1) << Boss::kAttackerNames[i];
  for (int i : {10, 11, 12}) EXPECT_GT(orders[static_cast<size_t>(i)], 0) << Boss::kAttackerNames[i];
  EXPECT_TRUE(boss->isInvalid);
  for (const char* part : {"back", "front", "right_wing1"}) LosePart(boss, part);
  Step();
  EXPECT_FALSE(boss->isInvalid);
}

TEST_F(Stage6BossTest, TheGameBossFindsEveryMount) {
  Boss* boss = SpawnGameBoss<Boss>(6);
  ASSERT_NE(boss, nullptr);
  for (int i = 0; i < Boss::BOSS_ATTACKER::MAX; ++i) EXPECT_NE(boss->Attacker(i), nullptr) << Boss::kAttackerNames[i];
  EXPECT_EQ(boss->backScript.Get(), boss->Attacker(Boss::BOSS_ATTACKER::w_b_vulcan_01_player));
}

}  // namespace
}  // namespace bosstest
