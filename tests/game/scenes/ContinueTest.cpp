/*
 * Plays the real stage scene until its ships are lost, then checks how the continue prompt freezes
 * the stage, takes an answer and thaws it again. StartPlaying has to come first, as it fills play
 * and probe; LoseAllShips then fills prompt, which OpenPrompt reads. The probe acts as an ordinary
 * stage script: its frame count and its enabled flag tell whether the stage is running or frozen.
 * Experience, score, ship lives and the time scale are global state, so the tests set or check
 * them through static calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerData.h"
#include "game/core/Score.h"
#include "game/enemies/EnemyGenerator.h"
#include "game/player/PlayerController.h"
#include "game/scenes/Continue.h"
#include "game/scenes/Play.h"
#include "game/scenes/Result.h"
#include "game/screens/pame_interface.h"
#include "tests/support/GameFixture.h"
#include "tests/support/UiTap.h"

namespace {

using game::GameManager;
using game::pame_interface;
using Sequence = game::Play::PLAY_SEQUENCE;

// A script of the stage that counts its frames.
class StageProbe : public engine::Behaviour {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

// The game's own stage scene, played past its intro with the given experience in the save.
class ContinueTest : public testsupport::GameFixture {
 protected:
  // The time scale is static and outlives the scene, so a test that stops while the prompt holds
  // it at 0 would leave the next one frozen. It is set after the base teardown, to have the last
  // word over anything done there.
  void TearDown() override {
    testsupport::GameFixture::TearDown();
    engine::Time::setTimeScale(1);
  }

  // The experience goes into the save before the scene loads, and the last check against
  // GameManager shows that the stage took it over. ASSERT macros need a function returning void,
  // so the results are handed on through the members play and probe.
  void StartPlaying(int experience) {
    ASSERT_TRUE(engine::SceneManager::HasScene("play"));
    game::PlayerData* data = game::PlayerData::GetInstance();
    data->Set(game::PlayerData::DATA_KEY::CONFIG_PARAM, game::PlayerData::CONFIG_DEFAULT_PARAM);
    data->Set(game::PlayerData::DATA_KEY::EXP, experience);
    LoadScene("play");
    int guard = 0;
    // Steps once before the first look, so an intro that appears only with a frame is not missed.
    // The guard stops after 3000 frames, so an intro that hangs fails at the checks below instead
    // of looping forever.
    do Step();
    while (engine::GameObject::Find("PlayStartSequence(Clone)") && ++guard < 3000);
    // One frame after the intro has gone, for the driver to move on to PLAY.
    Step();
    play = engine::FindObjectOfType<game::Play>();
    ASSERT_NE(play, nullptr);
    ASSERT_EQ(play->GetPlaySequence(), Sequence::PLAY);
    ASSERT_EQ(GameManager::GetExp(), experience);
    // Added only now, so its count starts at 0 with the playing stage and holds no intro frames.
    probe = engine::GameObject::Create("Stage probe")->AddComponent<StageProbe>();
  }

  // Every ship lost: the stage makes the prompt on its next frame.
  void LoseAllShips() {
    for (int ship = 0; ship < GameManager::PLAYER_TYPE_MAX; ++ship) GameManager::SetPlayerLife(ship, 0);
    Step();
    ASSERT_EQ(play->GetPlaySequence(), Sequence::CONTINUE);
    prompt = PromptOverlay();
    ASSERT_NE(prompt, nullptr);
  }

  // Runs the 2 s wait out and the prompt's window in.
  void OpenPrompt() {
    // State 0 is the wait and 1 the open prompt. The wait takes about 120 frames, so 300 leaves
    // ample room and still ends if the state never changes.
    int guard = 0;
    while (prompt->GetState() == 0 && ++guard < 300) Step();
    ASSERT_EQ(prompt->GetState(), 1);
    // Step counts frames, not game time, so the window can come in although the time scale is 0 by
    // now.
    Step(10);
    ASSERT_NE(engine::GameObject::Find("message_window4"), nullptr) << "the yes button shows";
  }

  // The answered prompt's caption fades out (a few frames) before the prompt acts on it.
  int StepUntilPromptGone(int limit = 30) {
    // Returns the frames stepped. Less than the limit means the prompt went away; the limit itself
    // means it was still there before the last step, so callers test for "less than 30" or
    // "exactly 30".
    int frames = 0;
    while (PromptOverlay() && frames < limit) {
      Step();
      ++frames;
    }
    return frames;
  }

  bool Tap(const std::string& sprite) {
    // Step belongs to the fixture, so the tap helper gets it as a callback to run frames itself.
    return testsupport::TapOn(sprite, [this](int frames) { Step(frames); });
  }

  // Searches afresh on each call and so gives null once the object is gone. The prompt member is a
  // raw pointer that does not notice this, so use this function after an answer.
  static game::Continue* PromptOverlay() {
    engine::GameObject* object = engine::GameObject::Find("Continue(Clone)");
    return object ? object->GetComponent<game::Continue>() : nullptr;
  }

  // Raw pointers into the loaded scene. A new StartPlaying replaces play and probe, and prompt
  // stays out of date until the next LoseAllShips.
  game::Play* play = nullptr;
  game::Continue* prompt = nullptr;
  StageProbe* probe = nullptr;
};

TEST_F(ContinueTest, TheStageGoesOnForTwoSecondsBeforeThePromptFreezesIt) {
  StartPlaying(100);
  LoseAllShips();
  int frames = 0;
  while (prompt->GetState() == 0 && frames < 300) {
    // Checked before the step, so the frame that opens the prompt and sets the scale to 0 is not
    // held to 1.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    Step();
    ++frames;
  }
  // 2 s at 60 frames a second are 120 frames, with one frame of slack either way.
  EXPECT_GE(frames, 119);
  EXPECT_LE(frames, 121);
  // The probe also ran in the frame of LoseAllShips, which makes up for the freezing frame, where
  // it may already be off.
  EXPECT_GE(probe->updates, frames) << "the stage moved on without ships";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_FALSE(probe->enabled());
  EXPECT_FALSE(play->enabled());
  // The prompt must be left out of its own freeze, or nothing could take the answer and thaw the
  // stage.
  EXPECT_TRUE(prompt->enabled());
  EXPECT_TRUE(pame_interface::is_telop()) << "the continue caption runs the prompt";
  const int stopped = probe->updates;
  Step(20);
  EXPECT_EQ(probe->updates, stopped);
  EXPECT_NE(PromptOverlay(), nullptr) << "the prompt waits for an answer";
}

TEST_F(ContinueTest, AContinuePaidWithExperienceGivesTheFrontShipBack) {
  StartPlaying(100);
  game::Score::SetScore(5000);
  LoseAllShips();
  OpenPrompt();
  ASSERT_TRUE(Tap("message_window4"));
  EXPECT_LT(StepUntilPromptGone(), 30);
  // The 100 points are just enough: 100 - 100 leaves 0, while 99 in the next test do not pay for a
  // continue. The score of 5000 is lost as well.
  EXPECT_EQ(GameManager::GetExp(), 0);
  EXPECT_EQ(game::Score::GetScore(), 0);
  // The front ship is read from the controller's order, as it need not be ship type 0.
  const int front = GameManager::GetPlayerController()->GetShipOrder()[0];
  EXPECT_EQ(GameManager::GetPlayerLife(front), 5);
  EXPECT_TRUE(GameManager::IsPlayerInvalidTime());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(probe->enabled());
  // Gives the driver, enabled again, one frame to return from CONTINUE to PLAY.
  Step();
  EXPECT_EQ(play->GetPlaySequence(), Sequence::PLAY);
  EXPECT_EQ(engine::GameObject::Find("Result(Clone)"), nullptr);
}

TEST_F(ContinueTest, WithoutExperienceYesDoesNothingAndNoEndsTheStageWithoutFurtherWaves) {
  struct Case {
    const char* name;
    // A pause of the schedule begun during the wait, so the freeze finds the scheduler off and
    // only the pending wait could bring it back.
    bool pendingWait;
  };
  for (const Case& c : {Case{"scheduler running", false}, Case{"scheduler pausing", true}}) {
    SCOPED_TRACE(c.name);
    StartPlaying(99);
    LoseAllShips();
    game::EnemyGenerator* generator = GameManager::GetEnemyGenerator();
    ASSERT_NE(generator, nullptr);
    if (c.pendingWait) {
      // 60 frames are about half of the 120-frame wait, so the scheduler's pause begins before the
      // freeze and is still pending when it comes.
      Step(60);
      generator->WaitGenerator();
    } else {
      ASSERT_TRUE(generator->enabled());
    }
    OpenPrompt();
    ASSERT_TRUE(Tap("message_window4"));
    // The full 30 frames pass with the prompt still there, so the yes had no effect.
    EXPECT_EQ(StepUntilPromptGone(), 30);
    EXPECT_NE(PromptOverlay(), nullptr) << "a yes that cannot be paid leaves the prompt open";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);

    // A bare object under the boss entrance's name is enough here: the end of the stage has to
    // switch it off, not destroy it, as the pointer is read again below.
    engine::GameObject* bossEntrance = engine::GameObject::Create("BossAppearSequence(Clone)");
    ASSERT_TRUE(Tap("message_window5"));
    EXPECT_LT(StepUntilPromptGone(), 30);
    EXPECT_EQ(play->GetPlaySequence(), Sequence::RESULT);
    engine::GameObject* result = engine::GameObject::Find("Result(Clone)");
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->GetComponent<game::Result>()->IsResult());
    EXPECT_FALSE(bossEntrance->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "the stage runs on under the result's wait";
    EXPECT_TRUE(probe->enabled());
    EXPECT_EQ(GameManager::GetExp(), 99);
    EXPECT_FALSE(generator->enabled()) << "the thaw left the scheduler off";

    // Within the result's 2 s wait, before it freezes the stage again.
    const int wave = generator->GetTableNumber();
    // 100 frames stay below the 120 of the result's wait, so the stage is still running and a live
    // scheduler could have sent a wave.
    Step(100);
    EXPECT_TRUE(generator->IsStopped());
    EXPECT_FALSE(generator->enabled()) << "the pending wait did not switch it back on";
    EXPECT_EQ(generator->GetTableNumber(), wave) << "no wave under the game-over result";
    // Run between the cases because the second pass loads the stage again in the same process.
    GameManager::TitleInit();
  }
}

TEST_F(ContinueTest, APromptIsWithdrawnWhenTheStageEndsDuringItsWait) {
  StartPlaying(100);
  game::Score::SetScore(5000);
  LoseAllShips();
  // A quarter of the 120-frame wait, so the prompt exists but has not opened yet.
  Step(30);
  // The boss falls in the same moment: its sequence ends the stage cleared.
  GameManager::Result(true);
  // 30 + 150 = 180 frames, well past the 120 at which the prompt would have opened, so its absence
  // is not just a matter of looking too early.
  Step(150);
  EXPECT_EQ(PromptOverlay(), nullptr);
  EXPECT_EQ(GameManager::GetExp(), 100) << "no continue is paid after the stage has ended";
  EXPECT_EQ(game::Score::GetScore(), 5000);
  EXPECT_TRUE(log.Contains("the prompt is withdrawn"));
  EXPECT_FALSE(pame_interface::is_telop()) << "no prompt over the result";
}

}  // namespace
