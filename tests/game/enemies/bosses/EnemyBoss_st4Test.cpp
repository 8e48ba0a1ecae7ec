// The stage-4 boss: the wing lasers of one side for a turn of 4 s / animation speed, a quarter
// turn's pause, the charge ball, another quarter, the other side; and homing-missile volleys
// three a wait apart and then a pause of four waits, from the first launcher free of jammers.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/World.h"
#include "game/enemies/attacks/EnemyAttackLaser.h"
#include "game/enemies/bosses/EnemyBoss_st4.h"
#include "tests/game/enemies/bosses/StageBossTestSupport.h"

namespace bosstest {
namespace {

using Boss = game::EnemyBoss_st4;
constexpr std::array<const char*, 6> kLaunchers = {"left_wing_missile_1",  "left_wing_missile_2",
                                                   "left_wing_missile_3",  "right_wing_missile_1",
                                                   "right_wing_missile_2", "right_wing_missile_3"};

const BossSpec kStage4{
    .model = "boss_st4",
    .parts = {{"back", {}},
              {"front", {"w_s_shot_01_charge"}},
              {"left_wing1",
               {"w_l_laser_01", "w_l_laser_02", "w_l_laser_03", "left_wing_missile_1", "left_wing_missile_2",
                "left_wing_missile_3"}},
              {"right_wing1",
               {"w_r_laser_01", "w_r_laser_02", "w_r_laser_03", "right_wing_missile_1", "right_wing_missile_2",
                "right_wing_missile_3"}}},
};

class Stage4BossTest : public StageBossFixture {
 protected:
  Boss* Spawn(int level) {
    game::GameManager::SetGameLevel(level);
    return SpawnBoss<Boss>(kStage4);
  }
  // The names of the muzzles that carry a live beam, in creation order.
  static std::vector<std::string> BeamMuzzles() {
    std::vector<std::string> out;
    for (game::EnemyAttackLaser* beam : engine::FindObjectsOfType<game::EnemyAttackLaser>())
      if (!beam->gameObject().IsDestroyRequested())
        out.push_back(beam->transform().parent() ? beam->transform().parent()->gameObject().name : "(none)");
    return out;
  }
  std::vector<int> Orders(Boss* boss) {
    std::vector<int> out;
    for (const char* name : kLaunchers) {
      ProbeMount* launcher = Mount(boss, name);
      out.push_back(launcher ? launcher->orders : -1);
    }
    return out;
  }
};

const std::vector<std::string> kLeftMuzzles{"w_l_laser_01", "w_l_laser_02", "w_l_laser_03"};
const std::vector<std::string> kRightMuzzles{"w_r_laser_01", "w_r_laser_02", "w_r_laser_03"};

// A turn of b = 4 / animation speed seconds: 4 s on normal, 16 s at the quarter speed of very easy.
struct LaserCase {
  int level;
  float turnSeconds;
};
class Stage4LaserTest : public Stage4BossTest, public ::testing::WithParamInterface<LaserCase> {};

TEST_P(Stage4LaserTest, SidesTakeTurnsWithTheChargeBallBetweenAndTheBossSlowsWhileItsBeamsBurn) {
  const float b = GetParam().turnSeconds;
  Boss* boss = Spawn(GetParam().level);
  ProbeMount* charge = Mount(boss, "w_s_shot_01_charge");
  RunUntilBattle(boss);
  boss->nowVelocity = boss->moveVelocity;

  EXPECT_NEAR(FramesUntil([] { return !BeamMuzzles().empty(); }, 30 * kFramesPerSecond), b / 2 * kFramesPerSecond, 1.0);
  EXPECT_EQ(BeamMuzzles(), kLeftMuzzles);
  for (game::EnemyAttackLaser* beam : engine::FindObjectsOfType<game::EnemyAttackLaser>()) {
    EXPECT_FLOAT_EQ(beam->scaleMax, 0.09f);
    EXPECT_NEAR(beam->deathTime, b, 0.05f);
  }
  EXPECT_EQ(Plays(game::MySound::SE_SHOT_LASER_MIN), 1);
  Step(10);
  EXPECT_NEAR(boss->nowVelocity, boss->moveVelocity * std::pow(0.98f, 10.0f), 0.05f * boss->moveVelocity);

  // The turn, then a quarter turn's pause to the charge ball, at full speed again.
  EXPECT_NEAR(FramesUntil([charge] { return charge->orders > 0; }, 60 * kFramesPerSecond),
              (b + b / 4) * kFramesPerSecond - 10, 2.0);
  EXPECT_FLOAT_EQ(boss->nowVelocity, boss->moveVelocity);
  EXPECT_TRUE(BeamMuzzles().empty()) << "the beams lived for the turn";
  EXPECT_NEAR(FramesUntil([] { return !BeamMuzzles().empty(); }, 30 * kFramesPerSecond), b / 4 * kFramesPerSecond, 2.0);
  EXPECT_EQ(BeamMuzzles(), kRightMuzzles);
  EXPECT_EQ(Plays(game::MySound::SE_SHOT_LASER_MIN), 2);
  EXPECT_EQ(charge->orders, 1);
  ExpectDecoysUntouched();
}

INSTANTIATE_TEST_SUITE_P(Stage4Boss, Stage4LaserTest, ::testing::Values(LaserCase{2, 4.0f}, LaserCase{0, 16.0f}));

TEST_F(Stage4BossTest, ASideWithoutMuzzlesPassesItsTurnWithoutBeamsSlowingOrSound) {
  Boss* boss = Spawn(2);
  ProbeMount* charge = Mount(boss, "w_s_shot_01_charge");
  RunUntilBattle(boss);
  LosePart(boss, "left_wing1");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(boss->Muzzle(i), nullptr);
  boss->nowVelocity = boss->moveVelocity;

  // The left turn is due at 2 s and passes at once: the charge ball follows a quarter turn later.
  const int toCharge = FramesUntil([charge] { return charge->orders > 0; }, 10 * kFramesPerSecond);
  EXPECT_NEAR(toCharge, (2.0f + 1.0f) * kFramesPerSecond, 3.0);
  EXPECT_FALSE(boss->laserFlag);
  EXPECT_EQ(Plays(game::MySound::SE_SHOT_LASER_MIN), 0);
  EXPECT_FLOAT_EQ(boss->nowVelocity, boss->moveVelocity);
  EXPECT_TRUE(BeamMuzzles().empty());

  EXPECT_NEAR(FramesUntil([] { return !BeamMuzzles().empty(); }, 10 * kFramesPerSecond), 1.0f * kFramesPerSecond, 2.0);
  EXPECT_EQ(BeamMuzzles(), kRightMuzzles);
  EXPECT_EQ(Plays(game::MySound::SE_SHOT_LASER_MIN), 1);
}

// Volleys a wait apart, 2.2 s on very easy and 1.8 s on very hard, counted from the first free
// launcher: at 1, 2 and 3 waits, then at 7, 8 and 9.
struct MissileCase {
  int level;
  float waitSeconds;
};
class Stage4MissileTest : public Stage4BossTest, public ::testing::WithParamInterface<MissileCase> {};

TEST_P(Stage4MissileTest, VolleysStartWithTheFirstFreeLauncherAndOrderEveryLauncherLeft) {
  const float wait = GetParam().waitSeconds;
  Boss* boss = Spawn(GetParam().level);
  std::vector<engine::GameObject*> jammers;
  for (const char* name : kLaunchers) {
    jammers.push_back(engine::GameObject::Create(std::string("jammer of ") + name));
    Mount(boss, name)->attackJammerObject.push_back(jammers.back());
  }
  RunUntilBattle(boss);
  for (const char* name : kLaunchers) EXPECT_EQ(Mount(boss, name)->shotNums, std::vector<int>{1}) << name;
  Step(5 * kFramesPerSecond);
  EXPECT_EQ(Orders(boss), std::vector<int>(6, 0)) << "no volley while every launcher is jammed";

  engine::Destroy(jammers[1]);
  Step();  // the jammer goes at the end of this frame
  const auto volleyAt = [&](int volley) {
    const int frames = FramesUntil([&] { return Mount(boss, kLaunchers[1])->orders >= volley; }, 60 * kFramesPerSecond);
    return frames;
  };
  std::vector<int> gaps;
  for (int volley = 1; volley <= 4; ++volley) gaps.push_back(volleyAt(volley));
  const int w = static_cast<int>(wait * kFramesPerSecond);
  ASSERT_EQ(gaps.size(), 4u);
  EXPECT_NEAR(gaps[0], w + 1, 2.0);
  EXPECT_NEAR(gaps[1], w, 2.0);
  EXPECT_NEAR(gaps[2], w, 2.0);
  EXPECT_NEAR(gaps[3], 4 * w, 2.0);
  EXPECT_EQ(Orders(boss), std::vector<int>(6, 4)) << "jammed or not, every launcher fires once volleys run";
  EXPECT_EQ(Mount(boss, kLaunchers[1])->velocityRatios, std::vector<float>{0.8f});

  // Launchers freed later keep their full speed; a lost wing's launchers drop out.
  for (engine::GameObject* jammer : jammers)
    if (jammer != jammers[1]) engine::Destroy(jammer);
  LosePart(boss, "right_wing1");
  volleyAt(5);
  EXPECT_EQ(Orders(boss), (std::vector<int>{5, 5, 5, -1, -1, -1}));
  for (const char* name : {kLaunchers[0], kLaunchers[2]}) EXPECT_TRUE(Mount(boss, name)->velocityRatios.empty());
}

INSTANTIATE_TEST_SUITE_P(Stage4Boss, Stage4MissileTest, ::testing::Values(MissileCase{0, 2.2f}, MissileCase{4, 1.8f}));

// The game's own boss finds every mount of its lists inside itself.
TEST_F(Stage4BossTest, TheGameBossFindsEveryMount) {
  Boss* boss = SpawnGameBoss<Boss>(4);
  ASSERT_NE(boss, nullptr);
  for (int i = 0; i < Boss::BOSS_ATTACKER::MAX; ++i) EXPECT_NE(boss->Attacker(i), nullptr) << Boss::kAttackerNames[i];
  for (int i = 0; i < Boss::BOSS_PART::MAX; ++i) EXPECT_NE(boss->Muzzle(i), nullptr) << Boss::kMuzzleNames[i];
  EXPECT_NE(boss->laserObject, nullptr);
}

// In battle the game's own boss burns its left lasers first, one beam at each muzzle.
TEST_F(Stage4BossTest, TheGameBossBurnsItsLeftLasersFirst) {
  game::GameManager::SetGameLevel(2);
  Boss* boss = SpawnGameBoss<Boss>(4);
  ASSERT_NE(boss, nullptr);
  RunUntilBattle(boss);
  ASSERT_GT(FramesUntil([] { return !BeamMuzzles().empty(); }, 10 * kFramesPerSecond), 0);
  EXPECT_EQ(BeamMuzzles(), kLeftMuzzles);
  EXPECT_EQ(Plays(game::MySound::SE_SHOT_LASER_MIN), 1);
}

}  // namespace
}  // namespace bosstest
