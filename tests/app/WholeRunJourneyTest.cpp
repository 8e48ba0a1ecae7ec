// The whole run of tools/scenarios played in-process as the app's headless run plays it, watched
// frame by frame: the log shows what the game says, this shows what the player sees come and go,
// in its order, from the title's news window to the title again.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "tests/app/ScenarioTable.h"
#include "tests/support/GameFixture.h"

namespace {
using engine::GameObject;

// The first frame on which each thing was seen (-1: never).
struct Journey {
  int newsShown = -1;    // the title's news window
  int newsClosed = -1;   // gone again, by its back button
  int equip = -1;        // the equipment scene
  int levelDialog = -1;  // the level-up question
  int play = -1;         // the stage
  int continuePrompt = -1;
  int result = -1;        // the result overlay
  int titleAgain = -1;    // the title after the result
  int newsAgain = -1;     // a news window on that second visit
  int weaponInPlay = -1;  // the sub-weapon and its level the stage was given
  int weaponLevelInPlay = -1;
};

bool Active(const std::string& name) {
  const GameObject* object = GameObject::Find(name);
  return object && object->activeInHierarchy();
}

class WholeRunJourney : public testsupport::GameFixture {
 protected:
  Journey Play(const std::string& name) {
    Journey seen;
    const apptest::Scenario* found = apptest::StartInProcess(name, *world, *script);
    if (!found) return seen;
    auto mark = apptest::MarkFirst;
    for (int frame = 1; frame <= static_cast<int>(found->frames); ++frame) {
      world->Step();
      const std::string scene = engine::SceneManager::GetActiveSceneName();
      const bool window = scene == "title" && Active("message_window[4]");
      mark(seen.newsShown, frame, window && seen.equip < 0);
      mark(seen.newsClosed, frame, seen.newsShown >= 0 && !window);
      mark(seen.equip, frame, scene == "equip");
      mark(seen.levelDialog, frame, scene == "equip" && Active("button_yesno_spr_yes"));
      if (scene == "play" && seen.play < 0) {
        seen.weaponInPlay = game::GameManager::GetWeapon();
        seen.weaponLevelInPlay = game::GameManager::GetWeaponLevel();
      }
      mark(seen.play, frame, scene == "play");
      mark(seen.continuePrompt, frame, Active("Continue(Clone)"));
      mark(seen.result, frame, Active("Result(Clone)"));
      mark(seen.titleAgain, frame, seen.result >= 0 && scene == "title");
      mark(seen.newsAgain, frame, seen.titleAgain >= 0 && window);
    }
    return seen;
  }
};

// The news window stands over the title until its back button closes it; then the start, the
// equipment screen with its level-up question, the stage with the levelled weapon, the continue
// prompt, the result, and the title again, now with nothing left to announce.
TEST_F(WholeRunJourney, FromTheNewsWindowThroughTheStageBackToTheTitle) {
  const Journey seen = Play("whole_run");
  ASSERT_GT(seen.newsShown, 0) << "no news window on the title";
  EXPECT_GT(seen.newsClosed, seen.newsShown);
  EXPECT_GT(seen.equip, seen.newsClosed) << "the menu waits for the window";
  EXPECT_GT(seen.levelDialog, seen.equip);
  EXPECT_GT(seen.play, seen.levelDialog);
  EXPECT_EQ(seen.weaponInPlay, 6) << "the thunder laser (weapon id 5) goes in as sub-weapon 6";
  EXPECT_EQ(seen.weaponLevelInPlay, 1) << "at the level bought on the equipment screen";
  EXPECT_GT(seen.continuePrompt, seen.play);
  EXPECT_GT(seen.result, seen.continuePrompt);
  EXPECT_GT(seen.titleAgain, seen.result);
  EXPECT_EQ(seen.newsAgain, -1) << "the news was marked shown";
  EXPECT_EQ(log.Count("Play: the stage is lost"), 1);
}

}  // namespace
