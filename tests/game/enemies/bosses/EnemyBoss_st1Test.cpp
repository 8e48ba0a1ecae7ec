// The stage-1 boss: half its attack wait after the battle begins, its eight forward vulcans go
// automatic with single bullets, and the rear vulcan fires twice as often with an 18-degree fan.
#include <gtest/gtest.h>

#include "game/enemies/bosses/EnemyBoss_st1.h"
#include "tests/game/enemies/bosses/StageBossTestSupport.h"

namespace bosstest {
namespace {

using Boss = game::EnemyBoss_st1;

const BossSpec kStage1{
    .model = "boss_st1",
    .parts = {{"back", {"w_s_vulcan_01/WeaponValcanPlayer"}},
              {"front1a", {}},
              {"left_wing1a",
               {"w_l_vulcan_01_foward", "w_l_vulcan_02_foward", "w_l_vulcan_03_foward", "w_l_vulcan_04_foward"}},
              {"right_wing1a",
               {"w_r_vulcan_01_foward", "w_r_vulcan_02_foward", "w_r_vulcan_03_foward", "w_r_vulcan_04_foward"}}},
};

class Stage1BossTest : public StageBossFixture {
 protected:
  Boss* Spawn(int level) {
    game::GameManager::SetGameLevel(level);
    return SpawnBoss<Boss>(kStage1);
  }
  // The frames of battle until the first forward vulcan still there goes automatic.
  int FramesToAutomatic(Boss* boss) {
    return FramesUntil(
        [boss] {
          for (int i = 0; i < Boss::BOSS_ATTACKER::MAX; ++i)
            if (game::BossWeaponBase* vulcan = boss->Attacker(i)) return vulcan->autoAttack;
          return false;
        },
        10 * kFramesPerSecond);
  }
};

// Half the boss attack wait of the balance, ((9 - (rank - 1)) x 0.1 + 0.4) x 3, before the
// difficulty factor; the difficulty comes in only through the game rank of stage 1.
struct TimingCase {
  const char* label;
  int level;
  int rank;
  float seconds;
};
class Stage1TimingTest : public Stage1BossTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(Stage1TimingTest, ForwardVulcansTurnAutomaticWithSingleBulletsAfterHalfTheAttackWait) {
  const TimingCase& c = GetParam();
  Boss* boss = Spawn(c.level);
  ASSERT_EQ(game::GameManager::GetGameRank(), c.rank);
  RunUntilBattle(boss);
  EXPECT_EQ(boss->state, 2);
  const int frames = FramesToAutomatic(boss);
  EXPECT_NEAR(frames, c.seconds * kFramesPerSecond, 1.0) << c.label;
  EXPECT_EQ(boss->state, 3);
  for (int i = 0; i < Boss::BOSS_ATTACKER::MAX; ++i) {
    ProbeMount* vulcan = Mount(boss, Boss::kAttackerNames[i]);
    ASSERT_NE(vulcan, nullptr) << Boss::kAttackerNames[i];
    EXPECT_TRUE(vulcan->autoAttack) << Boss::kAttackerNames[i];
    EXPECT_EQ(vulcan->shotNums, std::vector<int>{1}) << Boss::kAttackerNames[i];
  }
  ProbeMount* back = Mount(boss, "WeaponValcanPlayer");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(boss->backScript, back);
  EXPECT_EQ(back->spanRatios, std::vector<float>{0.5f});
  EXPECT_FLOAT_EQ(back->slipAngle, 18.0f);
  EXPECT_FALSE(back->autoAttack) << "the rear mount keeps its own switch";

  Step(3 * kFramesPerSecond);  // once is all: the state has moved on
  EXPECT_EQ(back->spanRatios.size(), 1u);
  EXPECT_EQ(Mount(boss, Boss::kAttackerNames[0])->shotNums.size(), 1u);
  ExpectDecoysUntouched();
}

INSTANTIATE_TEST_SUITE_P(Stage1Boss, Stage1TimingTest,
                         ::testing::Values(TimingCase{"very easy, rank 1", 0, 1, 1.95f},
                                           TimingCase{"very hard, rank 8", 4, 8, 0.9f}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(Stage1BossTest, ForwardVulcansWaitForTheBattle) {
  Boss* boss = Spawn(2);
  // A boss kept at its opening: its parts are closed and nothing counts down.
  boss->state = 1;
  auto* animation = boss->gameObject().GetComponent<engine::Animation>();
  animation->Play(game::EnemyBoss::kEntryClip);
  Step(3 * kFramesPerSecond);
  EXPECT_EQ(boss->state, 1);
  for (int i = 0; i < Boss::BOSS_ATTACKER::MAX; ++i)
    EXPECT_TRUE(Mount(boss, Boss::kAttackerNames[i])->shotNums.empty());
}

TEST_F(Stage1BossTest, AWingLostBeforeTheOrderLeavesItsVulcansOutAndTheRestGoAutomatic) {
  Boss* boss = Spawn(2);
  RunUntilBattle(boss);
  LosePart(boss, "left_wing1a");
  LosePart(boss, "back");
  EXPECT_GT(FramesToAutomatic(boss), 0);
  for (int i = Boss::BOSS_ATTACKER::w_l_vulcan_01_foward; i <= Boss::BOSS_ATTACKER::w_l_vulcan_04_foward; ++i)
    EXPECT_EQ(boss->Attacker(i), nullptr);
  for (int i = Boss::BOSS_ATTACKER::w_r_vulcan_01_foward; i <= Boss::BOSS_ATTACKER::w_r_vulcan_04_foward; ++i) {
    ASSERT_NE(boss->Attacker(i), nullptr);
    EXPECT_TRUE(boss->Attacker(i)->autoAttack);
  }
  EXPECT_EQ(boss->Back(), nullptr);
  EXPECT_EQ(boss->state, 3);
  ExpectDecoysUntouched();
}

// The game's own boss finds every mount of its lists inside itself.
TEST_F(Stage1BossTest, TheGameBossFindsEveryMount) {
  Boss* boss = SpawnGameBoss<Boss>(1);
  ASSERT_NE(boss, nullptr);
  for (int i = 0; i < Boss::BOSS_ATTACKER::MAX; ++i) EXPECT_NE(boss->Attacker(i), nullptr) << Boss::kAttackerNames[i];
  EXPECT_NE(boss->Back(), nullptr) << Boss::kBackMountPath;
}

}  // namespace
}  // namespace bosstest
