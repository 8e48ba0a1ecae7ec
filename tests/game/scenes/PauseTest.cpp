/*
 * Freezes the real stage with the HUD's pause button and checks the ways out: resume, the pause
 * button again, title, restart, and removal of the overlay from outside. StartPlaying fills play
 * and must come before OpenPause, which fills pause. A freeze shows as a time scale of 0 and
 * disabled stage scripts, and every way out has to bring the scale back to 1. Tests that outlive a
 * scene hold its driver in an engine::Ref, as the raw members do not notice its destruction.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerData.h"
#include "game/player/PlayerController.h"
#include "game/scenes/Pause.h"
#include "game/scenes/Play.h"
#include "game/screens/pame_interface.h"
#include "tests/support/GameFixture.h"
#include "tests/support/UiTap.h"

namespace {

using game::GameManager;
using game::pame_interface;

// The game's own stage scene, played past its intro, paused with the HUD's pause button.
class PauseTest : public testsupport::GameFixture {
 protected:
  // A test that stops while paused would leave the static time scale at 0 for the next one, so it
  // is put back last.
  void TearDown() override {
    testsupport::GameFixture::TearDown();
    engine::Time::setTimeScale(1);
  }

  void StartPlaying() {
    ASSERT_TRUE(engine::SceneManager::HasScene("play"));
    // The settings of a first run: the HUD shows its buttons.
    game::PlayerData::GetInstance()->Set(game::PlayerData::DATA_KEY::CONFIG_PARAM,
                                         game::PlayerData::CONFIG_DEFAULT_PARAM);
    LoadScene("play");
    RunIntro();
    play = engine::FindObjectOfType<game::Play>();
    ASSERT_NE(play, nullptr);
    ASSERT_EQ(play->GetPlaySequence(), game::Play::PLAY_SEQUENCE::PLAY);
  }
  // Separate from StartPlaying because the restart test plays the intro a second time. It steps
  // before looking for the intro, stops after 3000 frames at the latest, and adds one frame for
  // the driver to reach PLAY.
  void RunIntro() {
    int guard = 0;
    do Step();
    while (engine::GameObject::Find("PlayStartSequence(Clone)") && ++guard < 3000);
    Step();
  }

  bool Tap(const std::string& sprite) {
    return testsupport::TapOn(sprite, [this](int frames) { Step(frames); });
  }

  // Taps the pause button and lets the menu's guard against a double tap run out.
  void OpenPause() {
    ASSERT_TRUE(Tap(pame_interface::BUTTON_PAUSE));
    pause = PauseOverlay();
    ASSERT_NE(pause, nullptr) << "the pause button opens the overlay";
    Step(12);
  }

  // Null means that the menu is closed. The tests use this rather than the pause member, which
  // still points at the old overlay after a choice.
  static game::Pause* PauseOverlay() {
    engine::GameObject* object = engine::GameObject::Find("Pause(Clone)");
    return object ? object->GetComponent<game::Pause>() : nullptr;
  }

  // Reads the picture from the shared material and not from an object of the scene, so it can be
  // compared before and after a reload. Gives null if the material does not load.
  static std::shared_ptr<engine::Texture> SkyPicture() {
    auto back = engine::Resources::Load<engine::Material>("True/Back/Skyboxes/back");
    return back ? back->mainTexture() : nullptr;
  }

  game::Play* play = nullptr;
  game::Pause* pause = nullptr;
};

TEST_F(PauseTest, ThePauseFreezesTheStageAndResumeBringsItBack) {
  StartPlaying();
  // Fetched before the freeze, so the same object can be checked both disabled and enabled again.
  game::PlayerController* controller = GameManager::GetPlayerController();
  ASSERT_NE(controller, nullptr);
  OpenPause();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_FALSE(play->enabled()) << "the stage driver stands still";
  EXPECT_FALSE(controller->enabled());
  EXPECT_TRUE(pause->enabled());
  EXPECT_TRUE(pame_interface::is_pause()) << "the HUD shows its menu";
  const double playTime = GameManager::GetPlayTime();
  Step(30);
  // Exact equality is right for this double: a frozen stage adds nothing to it at all.
  EXPECT_EQ(GameManager::GetPlayTime(), playTime) << "the stage's timers wait";
  EXPECT_NE(PauseOverlay(), nullptr) << "no choice yet";

  ASSERT_TRUE(Tap("pause_resume_spr"));
  EXPECT_EQ(PauseOverlay(), nullptr);
  EXPECT_FALSE(pame_interface::is_pause());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(play->enabled());
  EXPECT_TRUE(controller->enabled());
  // The time is compared only after one frame, as the resume itself does not advance it.
  Step();
  EXPECT_GT(GameManager::GetPlayTime(), playTime) << "the stage goes on";
  EXPECT_EQ(play->GetSceneState(), game::SceneState::PLAY);
}

TEST_F(PauseTest, ThePauseButtonClosesTheMenuOnceItsGuardHasRunOut) {
  StartPlaying();
  OpenPause();
  ASSERT_TRUE(Tap(pame_interface::BUTTON_PAUSE));
  EXPECT_EQ(PauseOverlay(), nullptr);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(PauseTest, TheTitleChoiceLeavesForTheTitleOrTheEventMenu) {
  struct Case {
    const char* name;
    bool eventMission;
    const char* next;
  };
  for (const Case& c : {Case{"stage", false, "title"}, Case{"event mission", true, "eventselect"}}) {
    SCOPED_TRACE(c.name);
    // Run before each case, since the first one has already played a stage and left for the title.
    GameManager::TitleInit();
    StartPlaying();
    // The mission is set once the stage runs, as the event scene has it by then.
    if (c.eventMission) GameManager::SetEvent(0);
    OpenPause();
    ASSERT_TRUE(Tap("pause_title_spr"));
    EXPECT_EQ(PauseOverlay(), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // The scene change is requested while the driver is disabled, so it must take effect without
    // waiting for one of its updates.
    EXPECT_EQ(play->GetSceneState(), game::SceneState::END) << "the driver heard the change while frozen";
    EXPECT_EQ(play->nextScene, c.next);
    // Only the plain stage is followed to its new scene; for the event mission the chosen
    // nextScene is enough.
    if (!c.eventMission) {
      int guard = 0;
      while (engine::SceneManager::GetActiveSceneName() != "title" && ++guard < 120) Step();
      EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "title") << "it leaves once the fade is done";
    }
  }
}

TEST_F(PauseTest, RestartReloadsTheStageUnderTheSameSky) {
  StartPlaying();
  const std::shared_ptr<engine::Texture> sky = SkyPicture();
  ASSERT_NE(sky, nullptr);
  OpenPause();
  ASSERT_TRUE(Tap("pause_restart_spr"));
  EXPECT_EQ(PauseOverlay(), nullptr);
  EXPECT_EQ(play->nextScene, "play");
  // The next scene is again "play", so the active scene's name cannot show the reload. The Ref
  // turns false when the old driver is destroyed, and that is the sign waited for.
  engine::Ref<game::Play> before = play;
  int guard = 0;
  while (before && ++guard < 120) Step();
  ASSERT_FALSE(before) << "the stage was built again";
  ASSERT_NE(engine::FindObjectOfType<game::Play>(), nullptr);
  EXPECT_EQ(SkyPicture(), sky) << "a restart keeps the sky picture";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

  // Without the restart the next stage draws another picture.
  RunIntro();
  // Changes the scene without the menu's restart, so the stage must pick a sky other than the one
  // before.
  GameManager::ChangeScene("play");
  guard = 0;
  // Taken before the next step, while the old driver still exists, so its disappearance marks the
  // second reload.
  engine::Ref<game::Play> restarted = engine::FindObjectOfType<game::Play>();
  while (restarted && ++guard < 120) Step();
  ASSERT_FALSE(restarted);
  EXPECT_NE(SkyPicture(), sky);
}

TEST_F(PauseTest, AnOverlayRemovedFromOutsideStillThawsTheStage) {
  StartPlaying();
  OpenPause();
  // No menu choice is made here, so the thaw has to come from the overlay's own removal. The step
  // lets the destruction take effect.
  engine::Destroy(&pause->gameObject());
  Step();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(play->enabled());
  // Gives the driver a frame of its own after the thaw, to show that it carries on in PLAY.
  Step();
  EXPECT_EQ(play->GetPlaySequence(), game::Play::PLAY_SEQUENCE::PLAY);
}

}  // namespace
