#include <gtest/gtest.h>

#include "game/core/BackGround.h"
#include "game/core/MyMath.h"
#include "game/screens/pame_interface.h"
#include "tests/game/enemies/bosses/BossSequenceTestSupport.h"

namespace {

using namespace bosstest;
using engine::Vector3;
using game::GameManager;
using game::pame_interface;
using State = game::StageEndSequence::STATE;
using EscapeState = game::EffectBossEscape::ESCAPE_STATE;

class EffectBossEscapeTest : public BossSequenceFixture {
 protected:
  // Runs the boss time out; the frame after, the stage has made its escape sequence.
  game::EffectBossEscape* RunBossTimeOut() {
    EXPECT_GT(StepUntil([] { return GameManager::GetBossTimer() < 0; }, 4300), 0);
    engine::GameObject* made = engine::GameObject::Find("BossEscape(Clone)");
    return made ? made->GetComponent<game::EffectBossEscape>() : nullptr;
  }
};

TEST_F(EffectBossEscapeTest, ATimeOutStopsTheBossLetsItClimbOffAndPassesTheStage) {
  StartPlaying();
  SpawnBoss({0, 0, 25});
  DropItem();
  game::EffectBossEscape* escape = RunBossTimeOut();
  ASSERT_NE(escape, nullptr);
  EXPECT_EQ(play->GetPlaySequence(), Sequence::ESCAPE);
  EXPECT_EQ(CountNamed("BossEscape(Clone)"), 1);

  // At creation: the boss stopped (its whole tree), the field cleared, the ships safe.
  EXPECT_EQ(boss->stopScriptCalls, 1);
  EXPECT_EQ(boss->stoppedTree, &BossObject()->transform());
  EXPECT_FALSE(boss->enabled());
  Step();
  EXPECT_FALSE(game::ItemBox::IsExistItem());
  EXPECT_FALSE(itemGenerator->activeSelf());
  const int lives = GameManager::GetPlayerLife(0);
  GameManager::AddPlayerLife(0, -1);
  EXPECT_EQ(GameManager::GetPlayerLife(0), lives);
  ASSERT_TRUE(escape->IsUpdate());
  EXPECT_FALSE(controller->enabled());
  EXPECT_TRUE(pame_interface::is_telop()) << "TIMEOUT";

  // The boss climbs at 10 units a second until 1.5 screen tops up and the caption has gone.
  const float z0 = BossObject()->transform().position().z;
  Step(30);
  EXPECT_NEAR(BossObject()->transform().position().z, z0 + 5.0f, 0.05f);
  ASSERT_GT(StepUntil([escape] { return escape->GetState() != EscapeState::BOSS_CLIMB; }, 1200), 0);
  EXPECT_FALSE(pame_interface::is_telop());
  EXPECT_GE(BossObject()->transform().position().z, 1.5f * game::MyMath::GetScreenTopOfWorld());
  EXPECT_EQ(escape->GetState(), State::SCROLL_OUT);

  // Then the same pick-up as after a defeat, and the stage passes once.
  ASSERT_GT(StepUntil([escape] { return escape->GetState() == State::ENDED; }, 2400), 0);
  EXPECT_GE(escape->GetCount(), game::StageEndSequence::APPROACH_FRAME_MIN);
  Step(60);
  EXPECT_EQ(play->GetPlaySequence(), Sequence::RESULT);
  EXPECT_TRUE(GameManager::GetResultFlag()) << "a time-out passes the stage";
  EXPECT_EQ(Results(), 1);
  EXPECT_EQ(CountNamed("BossEscape(Clone)"), 1) << "the timer ran on below 0 without a second start";
}

TEST_F(EffectBossEscapeTest, AnEscapeAfterTheBossHasGoneStopsNothingAndStillEnds) {
  StartPlaying();
  SpawnBoss({0, 0, 25});
  engine::Destroy(BossObject());
  boss = nullptr;
  game::EffectBossEscape* escape = RunBossTimeOut();
  ASSERT_NE(escape, nullptr);
  ASSERT_GT(StepUntil([escape] { return escape->GetState() == State::ENDED; }, 3000), 0);
  Step();
  EXPECT_EQ(Results(), 1);
}

}  // namespace
