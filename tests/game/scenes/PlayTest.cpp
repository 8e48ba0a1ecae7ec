/*
 * Checks how the stage driver moves between its sequences: from START to PLAY, on to CONTINUE,
 * ESCAPE or RESULT, and from CONTINUE back to PLAY. Most tests run a short intro to reach plain
 * play, set off one event through GameManager's static state (lives, boss time or the Result
 * message) and then step frames. Overlays are found by their clone names in the world, so a count
 * of one after further frames shows that the driver did not open a second. GameManager's state is
 * static, so a test that plays two stages begins a new run in between.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/core/GameManager.h"
#include "game/online/SnsManagerLoader.h"
#include "game/scenes/Continue.h"
#include "game/scenes/Play.h"
#include "game/scenes/Result.h"
#include "game/screens/pame_interface.h"
#include "tests/game/core/StageTestSupport.h"

namespace {

using game::GameManager;
using Sequence = game::Play::PLAY_SEQUENCE;

class PlayTest : public stagetest::StageFixture {
 protected:
  // A short flight; the stage caption still takes its few seconds.
  void StartPlaying() {
    // A flight of 0.2 s is 12 frames, so the caption decides how long RunIntro takes.
    LoadStage({.flightSeconds = 0.2f});
    RunIntro();
    Step();
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(play->GetPlaySequence(), Sequence::PLAY);
  }

  static int CountNamed(const std::string& name) {
    int count = 0;
    for (engine::GameObject* g : engine::World::Get().Objects())
      if (g->name == name && !g->IsDestroyRequested()) ++count;
    return count;
  }

  // Registers a loader that hands back a null prefab. The path is known, yet no overlay can be
  // made from it, which is how the tests play a missing template.
  static void RegisterEmptyTemplate(const std::string& path) {
    engine::Resources::Register<engine::Prefab>(path, [] { return std::shared_ptr<engine::Prefab>(); });
  }

  // Frames until the boss time has just run out.
  void RunBossTimeOut() {
    // The time counts as run out once it is below zero; exactly 0 still counts as running. The
    // guard ends the wait after 10000 frames if the timer does not move. Both callers set the boss
    // flag first.
    int guard = 0;
    while (GameManager::GetBossTimer() >= 0 && guard++ < 10000) Step();
  }
};

TEST_F(PlayTest, TheStageIsSetUpAtCreation) {
  LoadStage();
  // No frame has run yet: everything up to the next Step must come from creating the objects.
  EXPECT_EQ(play->GetPlaySequence(), Sequence::START);
  // The social loader made the plug-ins' manager objects and removed itself.
  EXPECT_EQ(play->gameObject().GetComponent<game::SnsManagerLoader>(), nullptr);
  EXPECT_NE(engine::GameObject::Find("FacebookManager(Clone)"), nullptr);
  EXPECT_NE(engine::GameObject::Find("TwitterManager(Clone)"), nullptr);
  EXPECT_EQ(play->playerObject.Get(), &controller->gameObject());
  EXPECT_EQ(GameManager::GetPlayerController(), controller);
  EXPECT_EQ(GameManager::GetNowScene(), &play->gameObject());
  Step();
  EXPECT_EQ(play->refPlayerController.Get(), controller);
  EXPECT_NE(play->playStartObject.Get(), nullptr);
}

TEST_F(PlayTest, ThePauseButtonWorksOnlyInPlay) {
  LoadStage({.flightSeconds = 0.2f});
  // The press is queued before the intro and must survive it unread. The first frame of play takes
  // it, which opens the overlay and brings the counter back to 0.
  controller->queuedPausePresses = 1;
  Step(20);
  EXPECT_TRUE(controller->pausedArgs.empty()) << "the controller is frozen during the intro";
  EXPECT_EQ(CountNamed("Pause(Clone)"), 0);

  RunIntro();
  Step(2);
  ASSERT_EQ(play->GetPlaySequence(), Sequence::PLAY);
  EXPECT_EQ(CountNamed("Pause(Clone)"), 1) << "the press is read on the first frame of play";
  EXPECT_EQ(controller->queuedPausePresses, 0);

  // The overlay freezes the stage: the driver asks the controller nothing while it is open.
  controller->queuedPausePresses = 0;
  // The list grows when the driver asks the controller about pausing, so an unchanged size over
  // three frames shows that the driver did not run.
  const size_t asked = controller->pausedArgs.size();
  controller->pressWhilePaused = true;
  Step(3);
  EXPECT_EQ(controller->pausedArgs.size(), asked) << "the frozen driver does not run";
  EXPECT_EQ(CountNamed("Pause(Clone)"), 1) << "only the overlay's own menu closes it";

  // The overlay is removed from outside and not through its menu, so the thaw has to follow from
  // the removal itself.
  engine::Destroy(play->pauseObject.Get());
  Step();
  EXPECT_TRUE(play->enabled()) << "an overlay removed while open thaws the stage";
}

TEST_F(PlayTest, LosingTheLastShipOpensTheContinuePromptOnce) {
  StartPlaying();
  const double before = GameManager::GetPlayTime();
  // A run starts with lives 5, 0, 0, so emptying the first slot leaves no ship.
  GameManager::SetPlayerLife(0, 0);
  Step();
  EXPECT_EQ(play->GetPlaySequence(), Sequence::CONTINUE);
  EXPECT_EQ(CountNamed("Continue(Clone)"), 1);
  Step(30);
  EXPECT_EQ(CountNamed("Continue(Clone)"), 1);
  EXPECT_GT(scenery->updates, 0);
  const int sceneryFrames = scenery->updates;
  Step();
  EXPECT_EQ(scenery->updates, sceneryFrames + 1) << "the stage keeps running behind the prompt";
  // 32 frames have passed since the time was noted, but just the first of them began in PLAY. The
  // play time may therefore grow by one sixtieth of a second and no more.
  EXPECT_NEAR(GameManager::GetPlayTime(), before + 1.0 / 60, 1e-6) << "the hub's timers wait in CONTINUE";

  // The player goes on: the prompt gives the ship back and removes itself.
  GameManager::SetPlayerLife(0, 5);
  // The life is given back before the prompt goes: in PLAY, having no ship left opens the prompt
  // again.
  engine::Destroy(play->continueObject.Get());
  Step(2);
  EXPECT_EQ(play->GetPlaySequence(), Sequence::PLAY);
  EXPECT_EQ(CountNamed("Continue(Clone)"), 0);
}

TEST_F(PlayTest, TheBossTimeRunningOutStartsTheEscapeOnce) {
  StartPlaying();
  GameManager::SetBossAppearFlag();
  RunBossTimeOut();
  EXPECT_EQ(play->GetPlaySequence(), Sequence::ESCAPE);
  EXPECT_EQ(CountNamed("BossEscape(Clone)"), 1);
  // The boss time stays run out for these two seconds, so a driver that looked at the timer alone
  // would make another escape sequence each frame.
  Step(120);
  EXPECT_EQ(CountNamed("BossEscape(Clone)"), 1);
  EXPECT_EQ(play->GetPlaySequence(), Sequence::ESCAPE);
}

TEST_F(PlayTest, ShipsLostAsTheBossTimeRunsOutStartBothAndEndInEscape) {
  StartPlaying();
  GameManager::SetBossAppearFlag();
  while (GameManager::GetBossTimer() >= 1.0f / 60) Step();
  ASSERT_EQ(play->GetPlaySequence(), Sequence::PLAY);
  // The wait above ends with less than one frame of boss time left. The next step therefore finds
  // the ships gone and takes the timer below zero in the same frame.
  GameManager::SetPlayerLife(0, 0);
  Step();
  EXPECT_LT(GameManager::GetBossTimer(), 0);
  EXPECT_EQ(CountNamed("Continue(Clone)"), 1);
  EXPECT_EQ(CountNamed("BossEscape(Clone)"), 1);
  // Both overlays are opened in that frame, but the sequence can hold one value, and the escape's
  // is the one that stands.
  EXPECT_EQ(play->GetPlaySequence(), Sequence::ESCAPE);
}

TEST_F(PlayTest, TheResultMessageOpensTheResultOverlayOnce) {
  StartPlaying();
  // No Step follows before the checks, as the overlay must exist when the call returns.
  GameManager::Result(true);
  EXPECT_EQ(play->GetPlaySequence(), Sequence::RESULT) << "handled inside the sender's call";
  engine::GameObject* overlay = engine::GameObject::Find("Result(Clone)");
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->GetComponent<game::Result>()->IsResult());
  EXPECT_TRUE(GameManager::GetResultFlag());

  // Sends the opposite outcome, so that an overwritten flag would show.
  GameManager::Result(false);
  EXPECT_EQ(CountNamed("Result(Clone)"), 1);
  EXPECT_TRUE(GameManager::GetResultFlag()) << "the second end is ignored";
  EXPECT_TRUE(log.Contains("a second \"Result\" is ignored"));
  Step(30);
  EXPECT_EQ(play->GetPlaySequence(), Sequence::RESULT);
}

TEST_F(PlayTest, GivingUpAtTheContinuePromptEndsTheStageLost) {
  StartPlaying();
  GameManager::SetPlayerLife(0, 0);
  Step();
  ASSERT_EQ(play->GetPlaySequence(), Sequence::CONTINUE);
  // The result comes while the prompt is still open. When the prompt then disappears, the driver
  // must not take this for a continue and go back to PLAY.
  GameManager::Result(false);
  engine::Destroy(play->continueObject.Get());
  Step(2);
  EXPECT_EQ(play->GetPlaySequence(), Sequence::RESULT) << "a prompt gone after the result is no continue";
  engine::GameObject* overlay = engine::GameObject::Find("Result(Clone)");
  ASSERT_NE(overlay, nullptr);
  EXPECT_FALSE(overlay->GetComponent<game::Result>()->IsResult());
}

TEST_F(PlayTest, TheHudIsRefreshedInPlayAndContinueOnly) {
  LoadStage({.flightSeconds = 0.2f});
  RunIntro();
  EXPECT_EQ(controller->drawCalls, 0) << "not during the intro";
  Step(2);
  ASSERT_EQ(play->GetPlaySequence(), Sequence::PLAY);
  // Noted once play has begun, so three frames must add exactly three refreshes, one a frame.
  int calls = controller->drawCalls;
  Step(3);
  EXPECT_EQ(controller->drawCalls, calls + 3);

  GameManager::SetPlayerLife(0, 0);
  Step();
  ASSERT_EQ(play->GetPlaySequence(), Sequence::CONTINUE);
  calls = controller->drawCalls;
  Step(3);
  EXPECT_EQ(controller->drawCalls, calls + 3);

  GameManager::Result(false);
  calls = controller->drawCalls;
  Step(3);
  EXPECT_EQ(controller->drawCalls, calls);
}

TEST_F(PlayTest, PausingTheAppOpensThePauseMenuOnlyInPlainPlay) {
  LoadStage({.flightSeconds = 0.2f});
  Step(5);
  // The message is handled inside this call, so the overlay can be counted without a step.
  world->SendApplicationPause(true);
  EXPECT_EQ(CountNamed("Pause(Clone)"), 0) << "not during the stage intro";
  EXPECT_FALSE(game::pame_interface::is_pause());

  RunIntro();
  Step();
  world->SendApplicationPause(true);
  EXPECT_EQ(CountNamed("Pause(Clone)"), 1);
  EXPECT_TRUE(game::pame_interface::is_pause());
  world->SendApplicationPause(true);
  world->SendApplicationPause(false);
  EXPECT_EQ(CountNamed("Pause(Clone)"), 1) << "once, and resuming stays in the menu";

  // Clears the open menu at once and resets the pause flag by hand, so that the loop below starts
  // from plain play.
  engine::DestroyImmediate(play->pauseObject.Get());
  game::pame_interface::set_pause(false);
  for (const char* busy : {"BossAppearSequence(Clone)", "EffectBossBakuhatu(Clone)"}) {
    SCOPED_TRACE(busy);
    // A bare object with the right name is enough to hold the menu back, so the name is what
    // counts and not a component.
    engine::GameObject* sequence = engine::GameObject::Create(busy);
    world->SendApplicationPause(true);
    EXPECT_EQ(CountNamed("Pause(Clone)"), 0);
    engine::DestroyImmediate(sequence);
  }

  GameManager::Result(true);
  world->SendApplicationPause(true);
  EXPECT_EQ(CountNamed("Pause(Clone)"), 0) << "not over the result";
}

TEST_F(PlayTest, MissingOverlaysEndTheStageInsteadOfStallingIt) {
  // Must be in place before the ships are lost, since the prompt is made at that moment.
  RegisterEmptyTemplate(game::Continue::kTemplatePath);
  StartPlaying();
  GameManager::SetPlayerLife(0, 0);
  Step(3);
  EXPECT_EQ(play->GetPlaySequence(), Sequence::RESULT) << "no prompt: the stage is lost";
  ASSERT_NE(engine::GameObject::Find("Result(Clone)"), nullptr);
  EXPECT_FALSE(GameManager::GetResultFlag());

  // The prompt's template is still empty here, but this run keeps its ships and goes into the
  // escape.
  RegisterEmptyTemplate(game::Play::kBossEscapePrefabPath);
  GameManager::TitleInit();  // a new run: the lost stage left no lives to carry
  StartPlaying();
  GameManager::SetBossAppearFlag();
  RunBossTimeOut();
  // The missing prompt above ended the stage as lost, while a missing escape ends it as cleared.
  EXPECT_EQ(play->GetPlaySequence(), Sequence::RESULT) << "no escape sequence: it ends as the escape would";
  EXPECT_TRUE(GameManager::GetResultFlag());
  EXPECT_TRUE(log.Contains("nothing could be made from \"Prefab/BossEscape\""));
}

TEST_F(PlayTest, TheGamesOwnStageRunsFromItsIntroIntoPlay) {
  if (!engine::SceneManager::HasScene("play")) GTEST_SKIP() << "the content has no stage scene yet";
  world->LoadSceneNow("play");
  // This scene comes from the game's content and not from the fixture, so the driver is looked up
  // in it.
  auto* driver = engine::FindObjectOfType<game::Play>();
  ASSERT_NE(driver, nullptr);
  ASSERT_NE(GameManager::GetPlayerController(), nullptr) << "the scene's \"Player\" carries the controller";
  const int frames = RunIntro(3000);
  EXPECT_LT(frames, 3000) << "the intro ends by itself";
  Step();
  EXPECT_EQ(driver->GetPlaySequence(), Sequence::PLAY);
  engine::GameObject* waves = engine::GameObject::Find("EnemyGenerator");
  ASSERT_NE(waves, nullptr) << "the waves are switched on";
  // The space at the end belongs to the object's name.
  EXPECT_NE(engine::GameObject::Find("Colony "), nullptr);
  EXPECT_EQ(engine::RenderSettings::skybox(), nullptr);
  EXPECT_TRUE(driver->enabled());
}

}  // namespace
