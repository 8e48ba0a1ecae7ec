// The stage-1 boss scenario of tools/scenarios, played in-process as the app's headless run
// plays them and watched frame by frame: the replay test sees their log lines, this one sees the
// objects of the boss's entrance and of the end of the stage come and go in their order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "game/core/MyMath.h"
#include "tests/app/ScenarioTable.h"
#include "tests/support/GameFixture.h"

namespace {
using engine::GameObject;

// The first frame on which each thing was seen (-1: never).
struct Seen {
  int boss = -1;        // the stage-1 boss, shown or switched off by its entrance
  int appear = -1;      // the entrance
  int battle = -1;      // the boss on the field with its entrance over
  int stageEnd = -1;    // the end after a defeat
  int escape = -1;      // the end after a time-out
  int mothership = -1;  // the pick-up
  int result = -1;      // the result overlay
  int continuePrompt = -1;
  float bossHighestZ = -1e9f;  // how far up the field the boss got
};

class BossStageScenario : public testsupport::GameFixture {
 protected:
  Seen Play(const std::string& name) {
    Seen seen;
    const apptest::Scenario* found = apptest::StartInProcess(name, *world, *script);
    if (!found) return seen;
    auto mark = apptest::MarkFirst;
    for (int frame = 1; frame <= static_cast<int>(found->frames); ++frame) {
      world->Step();
      const GameObject* boss = GameObject::FindIncludingInactive("boss_st1(Clone)");
      mark(seen.boss, frame, boss != nullptr);
      if (boss) seen.bossHighestZ = std::max(seen.bossHighestZ, boss->transform().position().z);
      mark(seen.appear, frame, GameObject::Find("BossAppearSequence(Clone)") != nullptr);
      mark(seen.battle, frame,
           seen.appear >= 0 && boss && boss->activeInHierarchy() && !GameObject::Find("BossAppearSequence(Clone)"));
      mark(seen.stageEnd, frame, GameObject::Find("EffectBossBakuhatu(Clone)") != nullptr);
      mark(seen.escape, frame, GameObject::Find("BossEscape(Clone)") != nullptr);
      mark(seen.mothership, frame, GameObject::Find("result_mothership_01(Clone)") != nullptr);
      mark(seen.result, frame, GameObject::Find("Result(Clone)") != nullptr);
      mark(seen.continuePrompt, frame, GameObject::Find("Continue(Clone)") != nullptr);
    }
    return seen;
  }
};

// Stage 1 from its start: the waves, the entrance, then the ships keep out of the fight: the boss
// time runs out, the boss climbs away, and the stage still ends with the pick-up and the result.
TEST_F(BossStageScenario, StageOneBossEscapesWhenItsTimeRunsOut) {
  const Seen seen = Play("boss_escape");
  ASSERT_GT(seen.boss, 0);
  EXPECT_GT(seen.battle, seen.appear);
  EXPECT_GT(seen.escape, seen.battle);
  EXPECT_GT(seen.bossHighestZ, 1.5f * game::MyMath::GetScreenTopOfWorld()) << "the boss flew off the top";
  EXPECT_EQ(seen.stageEnd, -1);
  EXPECT_GT(seen.mothership, seen.escape);
  EXPECT_GT(seen.result, seen.mothership);
  EXPECT_EQ(seen.continuePrompt, -1);
}

// Stage 1 from its start as the robot: the waves, the entrance, then a fight that kills the boss:
// its end sequence comes, the mothership picks the robot up after its approach, and the stage ends
// once, cleared, with no escape and no continue prompt.
TEST_F(BossStageScenario, StageOneBossDiesAndTheStageEndsOnceCleared) {
  const Seen seen = Play("boss_defeat");
  ASSERT_GT(seen.boss, 0);
  EXPECT_GT(seen.battle, seen.appear);
  EXPECT_GT(seen.stageEnd, seen.battle) << "the boss never died";
  EXPECT_EQ(GameObject::FindIncludingInactive("boss_st1(Clone)"), nullptr) << "the dead boss is still there";
  EXPECT_GE(seen.mothership - seen.stageEnd, 60) << "the pick-up came before the approach";
  EXPECT_GT(seen.result, seen.mothership);
  EXPECT_EQ(log.Count("EnemyBoss: boss_st1(Clone) is destroyed"), 1);
  EXPECT_EQ(log.Count("Play: the stage is cleared"), 1);
  EXPECT_EQ(log.Count("Result: score"), 1);
  EXPECT_EQ(seen.escape, -1);
  EXPECT_EQ(seen.continuePrompt, -1);
}

}  // namespace
