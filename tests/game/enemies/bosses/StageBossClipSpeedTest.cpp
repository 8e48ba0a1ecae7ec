// The entrance switches the boss off (which ends any routine of its own) and on again; the battle
// clip of the game's bosses still runs at the difficulty's animation speed afterwards, and beams a
// boss hangs on its muzzles go with the part that carries them.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/World.h"
#include "game/enemies/attacks/EnemyAttackLaser.h"
#include "game/enemies/bosses/BossWeaponBase.h"
#include "game/enemies/bosses/EnemyBoss.h"
#include "tests/game/enemies/bosses/StageBossTestSupport.h"

namespace bosstest {
namespace {

struct SpeedCase {
  int stage;
  int level;
  float animSpeed;
  const char* battleClip;
};

class StageBossClipSpeedTest : public StageBossFixture, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(StageBossClipSpeedTest, TheBattleClipKeepsTheDifficultysSpeedAfterTheEntranceSwitchedTheBossOff) {
  const SpeedCase c = GetParam();
  game::GameManager::SetGameLevel(c.level);
  game::EnemyBoss* boss = SpawnGameBoss<game::EnemyBoss>(c.stage);
  ASSERT_NE(boss, nullptr);
  EXPECT_FLOAT_EQ(boss->animSpeed, c.animSpeed);
  // As the entrance does: the boss held, switched off with its children, shown again, handed over.
  boss->StartBossDirection();
  boss->gameObject().SetActive(false);
  Step(3 * kFramesPerSecond);
  boss->gameObject().SetActive(true);
  Step(2 * kFramesPerSecond);
  boss->EndBossDirection();
  RunUntilBattle(boss, 60 * kFramesPerSecond);
  Step(2 * kFramesPerSecond);  // the old check ran once a second
  engine::Animation* animation = boss->gameObject().GetComponent<engine::Animation>();
  ASSERT_NE(animation, nullptr);
  ASSERT_NE(animation->clip, nullptr);
  EXPECT_EQ(animation->clip->name, c.battleClip);
  EXPECT_FLOAT_EQ(animation->GetSpeed(c.battleClip), c.animSpeed);
}

INSTANTIATE_TEST_SUITE_P(StageBosses, StageBossClipSpeedTest,
                         ::testing::Values(SpeedCase{5, 0, 0.25f, "Dummy Take 001"},
                                           SpeedCase{5, 1, 0.5f, "Dummy Take 001"},
                                           SpeedCase{6, 0, 0.25f, "Dummy Take 001"},
                                           SpeedCase{6, 1, 0.5f, "Dummy Take 001"}, SpeedCase{7, 0, 0.25f, "Take 001"},
                                           SpeedCase{7, 1, 0.5f, "Take 001"}));

// The stage-7 wing lasers hang their beams on the wing: a lost wing takes its burning beam along.
using StageBossBeamTest = StageBossFixture;

TEST_F(StageBossBeamTest, ABeamGoesWithTheWingThatCarriesIt) {
  game::GameManager::SetGameLevel(2);
  game::EnemyBoss* boss = SpawnGameBoss<game::EnemyBoss>(7);
  ASSERT_NE(boss, nullptr);
  RunUntilBattle(boss);
  engine::Transform* mount = boss->transform().FindInSubtree("w_l_laser_01/WeaponLaser", true);
  ASSERT_NE(mount, nullptr);
  mount->gameObject().GetComponent<game::BossWeaponBase>()->OrderAttack();
  ASSERT_EQ(engine::FindObjectsOfType<game::EnemyAttackLaser>().size(), 1u);
  engine::Ref<engine::GameObject> beam(&engine::FindObjectsOfType<game::EnemyAttackLaser>()[0]->gameObject());
  LosePart(boss, "left_wing1");
  EXPECT_FALSE(beam) << "no beam burns on without its wing";
}

}  // namespace
}  // namespace bosstest
