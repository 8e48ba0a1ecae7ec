/*
 * Follows the event list from entry to exit: arriving from the title under a fade or by a direct
 * load, choosing a trophy, and going back. EnterDirectly loads the scene and waits for PLAY, the
 * state in which the tests tap. A choice shows at once in the driver's state and nextScene, and
 * only frames later in the active scene's name, so the driver is checked before StepUntilScene.
 */
#include "game/scenes/EventSelect.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/Fade.h"
#include "game/core/GameManager.h"
#include "game/events/EventBase.h"
#include "game/screens/pame_events.h"
#include "game/screens/pame_title.h"
#include "tests/support/GameFixture.h"
#include "tests/support/SceneStandIn.h"
#include "tests/support/UiTap.h"

namespace {

using game::GameManager;
using game::SceneState;
using Screen = game::pame_events;
using testsupport::SceneStandIn;

class EventSelectSceneTest : public testsupport::GameFixture {
 protected:
  static game::EventSelect* Driver() { return engine::FindObjectOfType<game::EventSelect>(); }
  // Gives up silently after 120 frames, so callers compare the scene name themselves afterwards.
  void StepUntilScene(const std::string& scene) {
    for (int i = 0; i < 120 && engine::SceneManager::GetActiveSceneName() != scene; ++i) Step();
  }
  void EnterDirectly() {
    LoadScene("eventselect");
    // Driver() is tested before its state, so a scene without a driver ends the loop and fails at
    // the ASSERT below instead of crashing here.
    for (int i = 0; i < 30 && Driver() && Driver()->GetSceneState() == SceneState::START; ++i) Step();
    ASSERT_NE(Driver(), nullptr);
    ASSERT_EQ(Driver()->GetSceneState(), SceneState::PLAY);
  }
  bool TapTrophy(int event, int level) {
    return testsupport::TapOn(
        Screen::trophy_name(event, level), [this](int n) { Step(n); }, 0, Screen::SCROLL_CAMERA_NAME);
  }
};

TEST_F(EventSelectSceneTest, FromTheTitleTheScreenFadesIn) {
  LoadScene("title");
  // The title's own fade-in has to end first, so that the fade seen after the tap belongs to the
  // scene change.
  for (int i = 0; i < 60 && game::Fade::IsRun(); ++i) Step();
  Step(40);  // past the menu's first frames without taps
  ASSERT_TRUE(
      testsupport::TapOn(game::pame_title::button_name(game::pame_title::MENU::EVENT), [this](int n) { Step(n); }));
  StepUntilScene("eventselect");
  ASSERT_EQ(engine::SceneManager::GetActiveSceneName(), "eventselect");
  EXPECT_TRUE(game::Fade::IsRun()) << "arrived under a finished fade-out: it fades in";
  EXPECT_NE(engine::GameObject::Find(Screen::plate_name(0)), nullptr) << "the screen is built";
}

TEST_F(EventSelectSceneTest, LoadedWithoutAFadeOutTheScreenShowsAtOnce) {
  LoadScene("eventselect");
  // No Step comes before these checks: the screen must be built and fully visible straight after
  // the load.
  EXPECT_FALSE(game::Fade::IsRun());
  EXPECT_FLOAT_EQ(game::Fade::GetAlpha(), 0.0f);
  EXPECT_NE(engine::GameObject::Find(Screen::plate_name(0)), nullptr);
}

TEST_F(EventSelectSceneTest, AChosenTrophySetsTheEventThenItsLevelBeforeTheEventSceneIsBuilt) {
  // Both values are read inside the scene's builder, because the order matters: event and level
  // must be set before the event scene is built. The starting values false and -1 fail the test if
  // the builder never runs.
  bool mission = false;
  int level = -1;
  SceneStandIn standIn("event", [&] {
    mission = GameManager::GetEventClass() != nullptr;
    level = GameManager::GetGameLevel();
    engine::GameObject::Create("StandIn");
  });
  // Differs from the level 4 tapped below, so a 4 in the builder can only come from the trophy.
  GameManager::SetGameLevel(1);  // the normal difficulty, which the event's leaves alone
  EnterDirectly();
  ASSERT_TRUE(TapTrophy(0, 4));
  EXPECT_EQ(Driver()->GetSceneState(), SceneState::END);
  EXPECT_EQ(Driver()->nextScene, "event");
  StepUntilScene("event");
  ASSERT_EQ(engine::SceneManager::GetActiveSceneName(), "event");
  EXPECT_TRUE(mission);
  EXPECT_EQ(level, 4);
  EXPECT_EQ(GameManager::GetStageNumber(), 1);
}

TEST_F(EventSelectSceneTest, TheBackButtonGoesToTheTitle) {
  EnterDirectly();
  ASSERT_TRUE(testsupport::TapOn("back_button_spr", [this](int n) { Step(n); }));
  EXPECT_EQ(Driver()->nextScene, "title");
  StepUntilScene("title");
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "title");
}

TEST_F(EventSelectSceneTest, WithoutTheEventSceneAChoiceStaysAndTheListStaysUsable) {
  // With no builder given, "event" counts as absent, so the choice has nowhere to go.
  SceneStandIn absent("event", std::nullopt);
  EnterDirectly();
  ASSERT_TRUE(TapTrophy(0, 2));
  EXPECT_EQ(log.Count("EventSelect: \"event\" is not in the game yet"), 1);
  EXPECT_EQ(Driver()->GetSceneState(), SceneState::PLAY);
  // The list takes no new tap until this delay has run out; without it the second choice would be
  // lost.
  Step(Screen::TAP_DELAY);
  ASSERT_TRUE(TapTrophy(0, 3));
  // The count goes from 1 to 2, so each tap was handled once and the second one really arrived.
  EXPECT_EQ(log.Count("EventSelect: \"event\" is not in the game yet"), 2);
  EXPECT_EQ(Screen::get_level(), 3);
}

}  // namespace
