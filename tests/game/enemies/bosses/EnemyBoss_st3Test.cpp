// The stage-3 boss: missile and aimed-vulcan volleys in turn, each launcher only once its jammers
// are gone, and arm rings and a charge ball from the events of its clip, jammers or not.
#include <gtest/gtest.h>

#include <array>

#include "game/enemies/bosses/EnemyBoss_st3.h"
#include "tests/game/enemies/bosses/StageBossTestSupport.h"

namespace bosstest {
namespace {

using Boss = game::EnemyBoss_st3;
constexpr std::array<const char*, 6> kLaunchers = {"w_l_horming_01", "w_l_horming_02", "w_l_horming_03",
                                                   "w_r_horming_01", "w_r_horming_02", "w_r_horming_03"};
constexpr std::array<const char*, 2> kVulcans = {"w_l_vulcan_01_player", "w_r_vulcan_01_player"};
constexpr std::array<const char*, 2> kRings = {"left_arm3_ring", "right_arm3_ring"};

const BossSpec kStage3{
    .model = "boss_st3",
    .parts = {{"back", {"WeaponValcanPlayer"}},
              {"front", {"w_s_shot01_charge"}},
              {"left_arm1", {"left_arm3_ring", "w_l_vulcan_01_player"}},
              {"right_arm1", {"right_arm3_ring", "w_r_vulcan_01_player"}},
              {"left_wing", {"w_l_horming_01", "w_l_horming_02", "w_l_horming_03"}},
              {"right_wing", {"w_r_horming_01", "w_r_horming_02", "w_r_horming_03"}}},
};

class Stage3BossTest : public StageBossFixture {
 protected:
  Boss* Spawn(int level, int bossType = 0) {
    game::GameManager::SetGameLevel(level);
    return SpawnBoss<Boss>(kStage3, [bossType](Boss& boss) { boss.bossType = bossType; });
  }
  template <size_t N>
  std::vector<int> Orders(Boss* boss, const std::array<const char*, N>& names) {
    std::vector<int> out;
    for (const char* name : names) {
      ProbeMount* mount = Mount(boss, name);
      out.push_back(mount ? mount->orders : -1);
    }
    return out;
  }
  // Jams every launcher with one object outside the boss; returns it.
  engine::GameObject* JamLaunchers(Boss* boss) {
    engine::GameObject* jammer = engine::GameObject::Create("jammer");
    for (const char* name : kLaunchers) Mount(boss, name)->attackJammerObject.push_back(jammer);
    return jammer;
  }
};

// Missiles first, then the aimed vulcans, each a volley wait apart: 2 s on normal, 2.2 s on very
// easy.
struct VolleyCase {
  int level;
  int framesApart;
};
class Stage3VolleyTest : public Stage3BossTest, public ::testing::WithParamInterface<VolleyCase> {};

TEST_P(Stage3VolleyTest, MissilesAndAimedVulcansTakeTurnsAVolleyWaitApart) {
  Boss* boss = Spawn(GetParam().level);
  RunUntilBattle(boss);
  for (const char* name : kLaunchers) EXPECT_EQ(Mount(boss, name)->shotNums, std::vector<int>{1}) << name;
  ProbeMount* back = Mount(boss, "WeaponValcanPlayer");
  EXPECT_EQ(back->spanRatios, std::vector<float>{0.5f});
  EXPECT_FLOAT_EQ(back->slipAngle, 18.0f);

  ProbeMount* firstLauncher = Mount(boss, kLaunchers[0]);
  ProbeMount* firstVulcan = Mount(boss, kVulcans[0]);
  EXPECT_NEAR(FramesUntil([&] { return firstLauncher->orders > 0; }, 5 * kFramesPerSecond), GetParam().framesApart,
              1.0);
  EXPECT_EQ(Orders(boss, kLaunchers), std::vector<int>(6, 1));
  EXPECT_EQ(Orders(boss, kVulcans), std::vector<int>(2, 0));
  EXPECT_EQ(boss->state, 3);
  EXPECT_NEAR(FramesUntil([&] { return firstVulcan->orders > 0; }, 5 * kFramesPerSecond), GetParam().framesApart, 1.0);
  EXPECT_EQ(Orders(boss, kVulcans), std::vector<int>(2, 1));
  EXPECT_EQ(Orders(boss, kLaunchers), std::vector<int>(6, 1));
  EXPECT_EQ(boss->state, 2);
  EXPECT_NEAR(FramesUntil([&] { return firstLauncher->orders > 1; }, 5 * kFramesPerSecond), GetParam().framesApart,
              1.0);
  ExpectDecoysUntouched();
}

INSTANTIATE_TEST_SUITE_P(Stage3Boss, Stage3VolleyTest, ::testing::Values(VolleyCase{2, 120}, VolleyCase{0, 132}));

TEST_F(Stage3BossTest, JammedLaunchersStaySilentThroughTheirVolleysWhileTheVulcansKeepTheirTurn) {
  Boss* boss = Spawn(2);
  RunUntilBattle(boss);
  engine::GameObject* jammer = JamLaunchers(boss);
  Step(2 * 120 + 5);  // a missile volley and a vulcan volley are due
  EXPECT_EQ(Orders(boss, kLaunchers), std::vector<int>(6, 0));
  EXPECT_EQ(Orders(boss, kVulcans), std::vector<int>(2, 1));

  engine::Destroy(jammer);
  Step(120);  // the next missile volley
  EXPECT_EQ(Orders(boss, kLaunchers), std::vector<int>(6, 1));
}

TEST_F(Stage3BossTest, ALostWingTakesItsLaunchersOutOfTheVolley) {
  Boss* boss = Spawn(2);
  RunUntilBattle(boss);
  LosePart(boss, "left_wing");
  Step(120);
  EXPECT_EQ(Orders(boss, kLaunchers), (std::vector<int>{-1, -1, -1, 1, 1, 1}));
  LosePart(boss, "left_arm1");
  Step(120);
  EXPECT_EQ(Orders(boss, kVulcans), (std::vector<int>{-1, 1}));
}

// Rings at frames 20, 30 and 40 of "Dummy Take 001" on normal and at 20 to 45 in steps of 5 on
// very hard, the charge ball at 1.667 s; a pass of 100 frames at 30 a second, then a 2 s hold.
struct EventCase {
  int level;
  int ringsPerPass;
};
class Stage3EventTest : public Stage3BossTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(Stage3EventTest, RingsAndTheChargeBallFireFromTheClipEventsJammedOrNot) {
  Boss* boss = Spawn(GetParam().level, 1);
  RunUntilBattle(boss);
  for (const char* name : {"left_arm3_ring", "right_arm3_ring", "w_s_shot01_charge"})
    Mount(boss, name)->attackJammerObject.push_back(engine::GameObject::Create("jammer"));
  ProbeMount* charge = Mount(boss, "w_s_shot01_charge");
  ASSERT_GT(FramesUntil([&] { return charge->orders > 0; }, 30 * kFramesPerSecond), 0);
  const std::vector<int> ringsAfterFirstPass = Orders(boss, kRings);
  EXPECT_EQ(ringsAfterFirstPass, std::vector<int>(2, GetParam().ringsPerPass));
  const int period = FramesUntil([&] { return charge->orders > 1; }, 30 * kFramesPerSecond);
  EXPECT_NEAR(period, 100 * 2 + 2 * kFramesPerSecond, 3.0);
  EXPECT_EQ(Orders(boss, kRings), std::vector<int>(2, 2 * GetParam().ringsPerPass));

  // Not while the core script is off, nor before the battle.
  boss->setEnabled(false);
  boss->SendMessage("OrderAttack_00");
  boss->SendMessage("OrderAttack_01");
  EXPECT_EQ(charge->orders, 2);
  boss->setEnabled(true);
  boss->state = 1;
  boss->SendMessage("OrderAttack_00");
  EXPECT_EQ(Orders(boss, kRings), std::vector<int>(2, 2 * GetParam().ringsPerPass));
}

INSTANTIATE_TEST_SUITE_P(Stage3Boss, Stage3EventTest, ::testing::Values(EventCase{2, 3}, EventCase{4, 6}));

// The game's own boss finds every mount of its lists inside itself.
TEST_F(Stage3BossTest, TheGameBossFindsEveryMount) {
  Boss* boss = SpawnGameBoss<Boss>(3);
  ASSERT_NE(boss, nullptr);
  for (int i = 0; i < Boss::BOSS_ATTACKER::MAX; ++i) EXPECT_NE(boss->Attacker(i), nullptr) << Boss::kAttackerNames[i];
  EXPECT_NE(boss->Back(), nullptr) << Boss::kBackMountPath;
}

}  // namespace
}  // namespace bosstest
