/*
 * Plays the event mission scene frame by frame, from loading to the return to the select screen,
 * and checks the driver's state, the HUD, the ships and the save file on the way. A mission is
 * chosen through GameManager before the scene loads; the driver then goes from READY to PLAY and
 * ends in CLEAR or FAILED. Kills, lives and the mission's clock are game-wide state, so the tests
 * set them directly and step once more to let the driver see an ending. Leaving the scene is a
 * separate matter that also depends on the fade.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/Fade.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerData.h"
#include "game/core/Score.h"
#include "game/enemies/EventEnemyGenerator.h"
#include "game/events/EventBase.h"
#include "game/events/EventMission.h"
#include "game/events/EventTable.h"
#include "game/player/PlayerController.h"
#include "game/screens/pame_interface.h"
#include "tests/support/GameFixture.h"

namespace {

using game::EventMission;
using game::GameManager;
using game::PlayerData;
using HUD = game::pame_interface;
using Sequence = EventMission::SEQUENCE;

// Bounds the waiting loops that use it, so a state that never comes fails a test instead of
// hanging it; at 60 frames a second this is 20 s of play.
constexpr int kEnoughFrames = 1200;

// The real scene "event", with a stand-in for the select screen it goes back to.
class EventMissionTest : public testsupport::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Registered only if the name is still free, since another test in the same process may have
    // done it already.
    if (!engine::SceneManager::HasScene(EventMission::kEventSelectScene))
      engine::SceneManager::RegisterScene(EventMission::kEventSelectScene,
                                          [] { engine::GameObject::Create("EventSelectStandIn"); });
  }

  void Load(int menuIndex) {
    // The choice has to come before the load, because a scene that starts without a mission goes
    // straight back to the select screen.
    GameManager::SetEvent(menuIndex);
    LoadScene(EventMission::kSceneName);
    driver = engine::GameObject::Find("EventMission")->GetComponent<EventMission>();
    ASSERT_NE(driver, nullptr);
  }
  void LoadAndPlay(int menuIndex) {
    Load(menuIndex);
    // Stops at the first frame that is no longer READY, so the kills and lives a test sets
    // afterwards meet a mission in play.
    for (int i = 0; i < kEnoughFrames && driver->GetState() == Sequence::READY; ++i) Step();
    ASSERT_EQ(driver->GetState(), Sequence::PLAY);
  }
  // Steps until the scene has changed; false when it never does.
  bool RunUntilSceneIs(const std::string& scene) {
    for (int i = 0; i < kEnoughFrames; ++i) {
      // Looks before it steps, so a scene that is already active costs no frame.
      if (engine::SceneManager::GetActiveSceneName() == scene) return true;
      Step();
    }
    return false;
  }
  static engine::GameObject* Generator() {
    // The generator is inactive while the ready caption shows, so the search has to include
    // inactive objects.
    return engine::GameObject::FindIncludingInactive(game::EventEnemyGenerator::kObjectName);
  }
  static float GaugeWidth(const HUD::SpriteRef& gauge) { return gauge->transform().localScale().x; }
  // Gives the saved flag word of a mission; 0 means that neither the open bit nor a clear bit was
  // written.
  static int SavedWord(int menuIndex) {
    // Read back from the file, as the next start of the game would.
    PlayerData::Reset();
    return PlayerData::GetInstance()->Get(game::EventTable::SaveSlot(menuIndex));
  }

  // Belongs to the loaded scene and is set by Load; it must not be used once the scene has
  // changed.
  EventMission* driver = nullptr;
};

TEST_F(EventMissionTest, WithNoMissionChosenTheSceneGoesBackToTheSelectScreen) {
  LoadScene(EventMission::kSceneName);
  EXPECT_TRUE(log.Contains("EventMission: no event mission is chosen; back to \"eventselect\""));
  EXPECT_TRUE(RunUntilSceneIs(EventMission::kEventSelectScene));
}

TEST_F(EventMissionTest, TheReadyCaptionHoldsTheWavesBack) {
  Load(7);
  Step();
  EXPECT_EQ(driver->GetState(), Sequence::READY);
  EXPECT_TRUE(HUD::is_telop());
  EXPECT_EQ(HUD::telop_mode, HUD::TELOP::READY);
  ASSERT_NE(Generator(), nullptr);
  EXPECT_FALSE(Generator()->activeSelf());
  while (HUD::is_telop()) Step();
  // One more frame lets the driver notice that the caption is gone, enter PLAY and switch the
  // generator on.
  Step();
  EXPECT_EQ(driver->GetState(), Sequence::PLAY);
  EXPECT_TRUE(Generator()->activeSelf());
  EXPECT_EQ(GameManager::GetEnemyGenerator(), Generator()->GetComponent<game::EnemyGenerator>());
}

TEST_F(EventMissionTest, TheLifeGaugesShowTheMissionsLivesFromTheFirstFrame) {
  Load(8);  // three life points a ship, where a new run's stage would give 5, 0, 0
  const float blue = GaugeWidth(HUD::gauge_b_spr);
  EXPECT_GT(blue, 0.0f);
  EXPECT_FLOAT_EQ(GaugeWidth(HUD::gauge_r_spr), blue);
  EXPECT_FLOAT_EQ(GaugeWidth(HUD::gauge_g_spr), blue);
  // Redraws the blue gauge for the 5 initial points as a yardstick. The mission's 3 points must
  // then measure 3/5 = 0.6 of it, whatever scale the sprite has when full.
  HUD::set_gauge(HUD::GAUGE::BLUE, GameManager::PLAYER_LIFE_INIT);
  EXPECT_FLOAT_EQ(blue / GaugeWidth(HUD::gauge_b_spr), 3.0f / 5.0f);
}

TEST_F(EventMissionTest, AClearProtectsTheShipsAndIsSavedAtOnceThenTheCaptionLeadsBack) {
  LoadAndPlay(9);  // eight destroyed enemies clear the boss rush
  for (int kill = 0; kill < 8; ++kill) GameManager::AddDeathEnemyCount();
  Step();
  ASSERT_EQ(driver->GetState(), Sequence::CLEAR);
  const int lives = GameManager::GetPlayerLife(0);
  GameManager::AddPlayerLife(0, -2);
  EXPECT_EQ(GameManager::GetPlayerLife(0), lives) << "nothing hurts the ships under the caption";
  EXPECT_FALSE(GameManager::GetPlayerController()->enabled()) << "the player is stopped";
  // A generator that is gone counts as stopped, just like an inactive one.
  EXPECT_FALSE(Generator() && Generator()->activeSelf()) << "the waves are stopped";
  // Read before the next step, because that step is the one that brings up the caption.
  EXPECT_EQ(SavedWord(9), game::EventTable::OPEN_BIT | game::EventTable::ClearBit(0))
      << "the clear is in the file before the caption shows";

  Step();
  EXPECT_TRUE(HUD::is_telop());
  EXPECT_EQ(HUD::telop_mode, HUD::TELOP::SUCCEEDED);
  EXPECT_FALSE(HUD::is_infomation_disp(HUD::DISP_MODE::INFO_SCORE)) << "the HUD is hidden";
  EXPECT_TRUE(RunUntilSceneIs(EventMission::kEventSelectScene));
  EXPECT_EQ(log.Count("EventMission: event 9 cleared at level 0"), 1) << "saved once";
}

TEST_F(EventMissionTest, AFailureShowsItsCaptionSavesNoClearAndLeadsBack) {
  LoadAndPlay(3);  // survive on one life point
  // Event 3 gives its only life point to ship 0, so this loses every ship.
  GameManager::SetPlayerLife(0, 0);
  Step();
  ASSERT_EQ(driver->GetState(), Sequence::FAILED);
  Step();
  EXPECT_EQ(HUD::telop_mode, HUD::TELOP::FAILED);
  EXPECT_TRUE(RunUntilSceneIs(EventMission::kEventSelectScene));
  EXPECT_EQ(SavedWord(3), 0);
  EXPECT_FALSE(log.Contains("cleared at level"));
}

TEST_F(EventMissionTest, TheKillTargetOnTheLastSecondWinsOverTheTime) {
  // Runs the 60 s clock down until about one frame is left; the 1e-4 absorbs the rounding of the
  // summed frame times. The next step then meets the 200 kills and the end of the time together.
  LoadAndPlay(2);
  while (GameManager::GetEventClass()->GetTimer() > 1.0f / 60 + 1e-4f) Step();
  for (int kill = 0; kill < 200; ++kill) GameManager::AddDeathEnemyCount();
  Step();
  EXPECT_EQ(driver->GetState(), Sequence::CLEAR);
}

TEST_F(EventMissionTest, ThePauseMenuStopsTheMissionsClock) {
  LoadAndPlay(2);
  Step(30);
  HUD::press_button_script(HUD::BUTTON_PAUSE);
  Step();
  ASSERT_TRUE(driver->pauseObject);
  const float paused = GameManager::GetEventClass()->GetTimer();
  // A running clock would lose 2 s in these 120 frames.
  Step(120);
  EXPECT_FLOAT_EQ(GameManager::GetEventClass()->GetTimer(), paused);
  engine::Destroy(driver->pauseObject.Get());
  Step(60);
  // 60 frames are 1 s; asking for only 0.9 s leaves a few frames for the play to resume.
  EXPECT_LT(GameManager::GetEventClass()->GetTimer(), paused - 0.9f);
}

TEST_F(EventMissionTest, AnAppPauseOpensThePauseMenuInPlayButNotUnderTheCaption) {
  LoadAndPlay(9);
  driver->OnApplicationPause(true);
  EXPECT_TRUE(driver->pauseObject);
  engine::Destroy(driver->pauseObject.Get());
  Step();
  for (int kill = 0; kill < 8; ++kill) GameManager::AddDeathEnemyCount();
  // The first frame turns the state to CLEAR, the second shows the caption.
  Step(2);
  ASSERT_EQ(driver->GetState(), Sequence::CLEAR);
  driver->OnApplicationPause(true);
  EXPECT_FALSE(driver->pauseObject);
}

TEST_F(EventMissionTest, LeavingWaitsForTheFadeThenClearsTheScore) {
  LoadAndPlay(7);
  game::Score::SetScore(1200);
  // Half a second is about 30 frames, so the fade still runs after the single step below.
  game::Fade::FadeRequest(game::EnumFade::FADE_OUT, 0.5f);
  driver->ChangeScene(EventMission::kEventSelectScene);
  Step();
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), EventMission::kSceneName);
  EXPECT_EQ(game::Score::GetScore(), 1200) << "nothing happens while the fade runs";
  while (game::Fade::IsRun()) Step();
  // The request made during the fade was dropped, not queued, so it has to be made again. This
  // time the score is cleared within the call, while the scene changes with the next step.
  driver->ChangeScene(EventMission::kEventSelectScene);
  EXPECT_EQ(game::Score::GetScore(), 0);
  Step();
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), EventMission::kEventSelectScene);
}

}  // namespace
