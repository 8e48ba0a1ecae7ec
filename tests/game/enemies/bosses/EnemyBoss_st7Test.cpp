// The stage-7 boss: three charge balls at the player from its head, w + 0.1 s apart (w = 0.52 s
// on very easy to 0.48 s on very hard), the two wing lasers 2w later, 2w to the next ball; and a
// half turn once "core/front1" is destroyed, after which the wing lasers fire on their own too.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/attacks/EnemyAttackCharge.h"
#include "game/enemies/bosses/EnemyBoss_st7.h"
#include "tests/game/enemies/bosses/StageBossTestSupport.h"

namespace bosstest {
namespace {

using Boss = game::EnemyBoss_st7;
// Slashes split this into nested objects: AddMount builds one plain object for each leading name
// and puts the recording mount on the last, so the same string later serves as a lookup path below
// the wing.
const std::string kLeftLaser = "left_wing2/left_wing3/left_wing4/left_wing5/left_wing6/w_l_laser_01/WeaponLaser";
const std::string kRightLaser = "right_wing2/right_wing3/right_wing4/right_wing5/right_wing6/w_r_laser_01/WeaponLaser";

const BossSpec kStage7{
    .model = "boss_st7",
    .parts = {{"back1", {"back2/back3/back4/back4 1/WeaponValcanPlayer"}},
              {"front1", {}},
              {"left_wing1", {kLeftLaser}},
              {"right_wing1", {kRightLaser}}},
};

class Stage7BossTest : public StageBossFixture {
 protected:
  // The level has to be set before the boss is spawned, because the charge test reads
  // chargeWaitTime straight after this returns, with no frame run in between.
  Boss* Spawn(int level) {
    game::GameManager::SetGameLevel(level);
    Boss* boss = SpawnBoss<Boss>(kStage7, [](Boss& b) {
      // This setup runs after SpawnBoss has built core, parts and mounts, so both wing lookups
      // find their objects; called any earlier they would dereference null.
      engine::Transform* core = b.transform().Find("core");
      engine::GameObject* head = engine::GameObject::Create(Boss::kHeadName);
      head->transform().SetParent(core, false);
      head->transform().setLocalPosition({0.0f, 0.0f, -4.0f});
      b.leftWingObject = &core->Find("left_wing1/" + kLeftLaser)->gameObject();
      b.rightWingObject = &core->Find("right_wing1/" + kRightLaser)->gameObject();
    });
    boss->IsEnemyAttack = [] { return true; };
    return boss;
  }
  // The count is a running total told from the shot sound, so callers compare it with an earlier
  // reading.
  int BallsFired() const { return Plays(game::MySound::SE_SHOT_VULCAN_MIN); }
  static float Yaw(Boss* boss) {
    const float yaw = boss->transform().eulerAngles().y;
    return yaw < 0.0f ? yaw + 360.0f : yaw;
  }
};

struct ChargeCase {
  int level;
  float wait;
};
class Stage7ChargeTest : public Stage7BossTest, public ::testing::WithParamInterface<ChargeCase> {};

TEST_P(Stage7ChargeTest, ThreeAimedBallsThenTheWingLasersAndAPause) {
  const float w = GetParam().wait;
  Boss* boss = Spawn(GetParam().level);
  EXPECT_FLOAT_EQ(boss->chargeWaitTime, w);
  RunUntilBattle(boss);
  ProbeMount* back = Mount(boss, "WeaponValcanPlayer");
  // Comparing the whole list also proves the ratio was set exactly once; 0.375 is 3/8, which a
  // float holds exactly.
  EXPECT_EQ(back->spanRatios, std::vector<float>{0.375f});
  EXPECT_FLOAT_EQ(back->slipAngle, 18.0f);

  ProbeMount* left = Mount(boss, "WeaponLaser");
  const auto seconds = [](float s) { return s * kFramesPerSecond; };
  // Each call counts from the frame where the last wait ended, so the expected gaps are relative.
  // A ball that fails to come within ten seconds gives -1, which misses every expected value.
  const auto toBall = [&] {
    const int before = BallsFired();
    return FramesUntil([&, before] { return BallsFired() > before; }, 10 * kFramesPerSecond);
  };
  player->transform().setPosition({6.0f, 0.0f, -10.0f});
  // The second cycle shows the pause after the lasers: at w = 0.52 the first ball takes about 31
  // frames, but the fourth comes about 62 frames after the laser order.
  for (int cycle = 0; cycle < 2; ++cycle) {
    SCOPED_TRACE(cycle);
    EXPECT_NEAR(toBall(), cycle == 0 ? seconds(w) : seconds(2.0f * w), 1.0);
    // The ball hangs at the head, to fly at the player (as the core sees it) at the boss's shot speed.
    std::vector<game::EnemyAttackCharge*> balls = engine::FindObjectsOfType<game::EnemyAttackCharge>();
    // In the second cycle this also requires the first cycle's three balls to be gone.
    ASSERT_EQ(balls.size(), 1u);
    EXPECT_EQ(balls[0]->transform().parent()->gameObject().name, Boss::kHeadName);
    const engine::Vector3 v = balls[0]->gameObject().GetComponent<engine::Rigidbody>()->velocity;
    const engine::Vector3 from = boss->transform().position();  // aimed from the core
    EXPECT_NEAR(std::atan2(v.z, v.x), std::atan2(-10.0f - from.z, 6.0f - from.x), 0.03f);
    EXPECT_NEAR(glm::length(v), boss->shotVelocity, 0.01f * boss->shotVelocity);
    EXPECT_NEAR(toBall(), seconds(w + 0.1f), 1.0);
    EXPECT_NEAR(toBall(), seconds(w + 0.1f), 1.0);
    // After three balls the laser has only the orders of earlier cycles: 0 in the first pass, 1 in
    // the second.
    EXPECT_EQ(left->orders, cycle);
    const int before = left->orders;
    EXPECT_NEAR(FramesUntil([&] { return left->orders > before; }, 10 * kFramesPerSecond), seconds(2.0f * w), 1.0);
  }
  // Both wing mounts are named WeaponLaser, so the right one is asked for by its longer path.
  EXPECT_EQ(Mount(boss, "right_wing1/" + kRightLaser)->orders, 2);

  ExpectDecoysUntouched();
}

INSTANTIATE_TEST_SUITE_P(Stage7Boss, Stage7ChargeTest, ::testing::Values(ChargeCase{0, 0.52f}, ChargeCase{4, 0.48f}));

TEST_F(Stage7BossTest, LosingItsFrontPartTurnsItRoundAndSetsItsWingLasersFree) {
  Boss* boss = Spawn(2);
  RunUntilBattle(boss);
  LosePart(boss, "back1");
  Step(60);
  EXPECT_EQ(boss->rotateState, Boss::ROTATE_STATE::FRONT_PRESENT) << "only the front part starts the turn";
  EXPECT_NEAR(Yaw(boss), 0.0f, 0.01f);

  LosePart(boss, "front1");
  // LosePart has already run one frame; this is a second one before the state is read.
  Step();
  EXPECT_EQ(boss->rotateState, Boss::ROTATE_STATE::TURNING);
  ProbeMount* left = Mount(boss, "WeaponLaser");
  EXPECT_FALSE(left->autoAttack);
  // 180 degrees at 20 a second.
  const int turning = FramesUntil([boss] { return boss->rotateState == Boss::ROTATE_STATE::TURNED; }, 30 * 60);
  // 180 / 20 is 9 seconds, or 540 frames, well inside the limit of 1800.
  EXPECT_NEAR(turning, 9.0f * kFramesPerSecond, 2.0);
  EXPECT_FLOAT_EQ(boss->rotateAngle, 180.0f);
  EXPECT_NEAR(std::fmod(Yaw(boss), 360.0f), 180.0f, 1.0f);
  EXPECT_TRUE(left->autoAttack);
  EXPECT_TRUE(Mount(boss, "right_wing1/" + kRightLaser)->autoAttack);
  Step(120);
  EXPECT_NEAR(std::fmod(Yaw(boss), 360.0f), 180.0f, 1.0f) << "no further turning";
  // Both wing parts still stand, so the core stays shielded even after the turn.
  EXPECT_TRUE(boss->isInvalid);
  ExpectDecoysUntouched();
}

// With the front part the last one, its loss frees the core instead: the core's own spin, no turn.
TEST_F(Stage7BossTest, AFrontPartLostLastFreesTheCoreWithoutAHalfTurn) {
  Boss* boss = Spawn(2);
  RunUntilBattle(boss);
  // The order matters: front1 goes last, so no other part is left when the boss notices its loss.
  for (const char* part : {"back1", "left_wing1", "right_wing1", "front1"}) LosePart(boss, part);
  Step();
  EXPECT_FALSE(boss->isInvalid);
  EXPECT_EQ(boss->rotateState, Boss::ROTATE_STATE::FRONT_PRESENT);
  const int fired = BallsFired();
  // In the normal cycle the longest gap between balls is 4w, at most 2.08 seconds, so three
  // seconds leave room for another shot.
  Step(3 * kFramesPerSecond);
  EXPECT_GT(BallsFired(), fired) << "the head fires on";
}

TEST_F(Stage7BossTest, TheGameBossFindsItsHeadMountsAndWingLasers) {
  Boss* boss = SpawnGameBoss<Boss>(7);
  ASSERT_NE(boss, nullptr);
  EXPECT_NE(boss->headObject.Get(), nullptr);
  EXPECT_NE(boss->Back(), nullptr);
  EXPECT_NE(boss->leftWingScript.Get(), nullptr);
  EXPECT_NE(boss->rightWingScript.Get(), nullptr);
  // Comparing addresses proves it is the very object at that path, not another of the same name.
  EXPECT_EQ(&boss->leftWingObject->transform(), boss->transform().Find(Boss::kLeftWingLaserPath));
  EXPECT_EQ(&boss->rightWingObject->transform(), boss->transform().Find(Boss::kRightWingLaserPath));
  EXPECT_NE(boss->transform().Find(Boss::kFrontPartPath), nullptr);
}

}  // namespace
}  // namespace bosstest
