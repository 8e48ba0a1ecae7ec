#include <gtest/gtest.h>

#include "tests/game/enemies/bosses/BossSequenceTestSupport.h"

namespace {

using namespace bosstest;
using game::GameManager;
using State = game::StageEndSequence::STATE;

using StageEndOnceTest = BossSequenceFixture;

TEST_F(StageEndOnceTest, ABossThatDiesAsItsTimeRunsOutEndsTheStageOnceAsADefeat) {
  StartPlaying();
  SpawnBoss({0, 0, 25});
  ASSERT_GT(StepUntil([] { return GameManager::GetBossTimer() < 0.1f; }, 4300), 0);
  StartFormationChange();
  KillBoss();
  game::EffectBossDeath* defeat = StartDefeat();
  ASSERT_NE(defeat, nullptr);
  // The timer runs out while the defeat still waits to lower the boss flag.
  ASSERT_GT(StepUntil([] { return GameManager::GetBossTimer() < 0; }, 30), 0);
  Step(2);
  ASSERT_TRUE(GameManager::IsBossAppearFlag() || defeat->IsUpdate());
  EXPECT_TRUE(GameManager::IsStageEnd());
  EXPECT_EQ(CountNamed("BossEscape(Clone)"), 0) << "no escape for a dead boss";
  EXPECT_EQ(play->GetPlaySequence(), Sequence::PLAY);

  ASSERT_GT(StepUntil([defeat] { return defeat->GetState() == State::ENDED; }, 3000), 0);
  Step(60);
  EXPECT_EQ(Results(), 1);
  EXPECT_EQ(CountNamed("BossEscape(Clone)"), 0);
  EXPECT_TRUE(GameManager::GetResultFlag());
}

TEST_F(StageEndOnceTest, TheBossesOfTheStageEightRunEndNothing) {
  StartPlaying();
  // A boss of the run before the stage boss dies while the boss flag is down.
  GameManager::SetBossPosition(0, 0, 30);
  EXPECT_FALSE(GameManager::IsStageEnd());
  SpawnBoss({0, 0, 25});
  ASSERT_GT(StepUntil([] { return GameManager::GetBossTimer() < 0; }, 4300), 0);
  Step();
  EXPECT_EQ(CountNamed("BossEscape(Clone)"), 1) << "the stage boss can still escape";
}

TEST_F(StageEndOnceTest, TheResultOfAStageIsSentOnceAndTheNextStageMaySendItsOwn) {
  StartPlaying();
  GameManager::SetPlayerLife(0, 4);
  GameManager::Result(true);
  EXPECT_TRUE(GameManager::IsStageEnd());
  // A late second end would carry other lives and send a second message.
  GameManager::SetPlayerLife(0, 1);
  GameManager::Result(false);
  EXPECT_TRUE(log.Contains("GameManager: the stage has already ended; a second \"Result\" is ignored"));
  EXPECT_TRUE(GameManager::GetResultFlag());
  Step();
  EXPECT_EQ(Results(), 1);

  // The next stage's set-up clears the latch and starts with the lives of the first end.
  GameManager::Init(engine::GameObject::Find("Player"));
  EXPECT_FALSE(GameManager::IsStageEnd());
  EXPECT_EQ(GameManager::GetPlayerLife(0), 4);
}

TEST_F(StageEndOnceTest, TheLastShipLostAsTheBossFallsOpensNoPromptAndTheStageIsCleared) {
  for (bool shipsFirst : {true, false}) {
    SCOPED_TRACE(shipsFirst ? "the ships fall first" : "the boss falls first");
    StartPlaying();
    SpawnBoss({0, 0, 25});
    Step();
    if (!shipsFirst) KillBoss();
    for (int ship = 0; ship < GameManager::PLAYER_TYPE_MAX; ++ship) GameManager::SetPlayerLife(ship, 0);
    Step();
    if (shipsFirst) KillBoss();
    game::EffectBossDeath* defeat = StartDefeat();
    Step(5);
    EXPECT_EQ(CountNamed("Continue(Clone)"), 0);
    EXPECT_EQ(play->GetPlaySequence(), Sequence::PLAY);
    ASSERT_GT(StepUntil([defeat] { return defeat->GetState() == State::ENDED; }, 3000), 0);
    Step();
    EXPECT_EQ(Results(), 1);
    EXPECT_TRUE(GameManager::GetResultFlag());
    EXPECT_EQ(GameManager::GetExp(), 500) << "no continue was paid";
  }
}

}  // namespace
