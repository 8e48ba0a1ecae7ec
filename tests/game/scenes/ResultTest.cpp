/*
 * Follows the overlay that ends a stage, from the Result message to the change of scene. It waits
 * for two seconds and the caption, freezes the stage and shows the result; a stage cleared in
 * "play" then goes through the equipment screen and the ships' fly-off, while other endings lead
 * to the title. The helpers act as the player: StepUntil taps the result screen whenever it
 * answers, and ChooseWeaponRow picks a weapon. The overlay's state number tells how far it has
 * come, and statesSeen keeps the order of the steps. Time scale and play-field bounds are shared
 * by the whole program, so the fixture sets or restores them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/EquipUi.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "game/core/GameManager.h"
#include "game/core/Hit.h"
#include "game/core/PlayerData.h"
#include "game/core/Score.h"
#include "game/scenes/Result.h"
#include "game/screens/pame_equipment.h"
#include "game/screens/pame_interface.h"
#include "game/screens/pame_result.h"
#include "tests/game/core/StageTestSupport.h"
#include "tests/support/UiTap.h"

namespace {

using game::GameManager;
using game::pame_interface;
using Sequence = game::Result::SEQUENCE;
using Stage = GameManager::STAGE_NUMBER;
using ResultSeq = game::pame_result::SEQ;

class ResultTest : public stagetest::StageFixture {
 protected:
  // The overlay stops the clock, and a test may end while it is stopped. Without this reset the
  // next test would start with a time scale of 0.
  void TearDown() override {
    stagetest::StageFixture::TearDown();
    engine::Time::setTimeScale(1);
  }

  // The test stage, loaded under the given scene name (the cleared path runs only in "play"),
  // played past its intro.
  void StartPlaying(const std::string& sceneName = kScene) {
    LoadStage({.flightSeconds = 0.2f});
    if (sceneName != kScene) {
      // Registers the same stage again under the wanted name and loads it from there, in place of
      // the one LoadStage brought up.
      engine::SceneManager::RegisterScene(sceneName, *engine::SceneManager::FindScene(kScene));
      world->LoadSceneNow(sceneName);
    }
    // The equipment screen after a cleared stage draws on the tree the play scene brings.
    content::BuildEquipUi();
    RunIntro();
    Step();
    ASSERT_EQ(play->GetPlaySequence(), game::Play::PLAY_SEQUENCE::PLAY);
    // The test colony has no stopper, so its waves would go straight to the boss, whose entrance
    // caption holds the overlay back; these tests are about the overlay alone.
    if (engine::GameObject* waves = engine::GameObject::Find("EnemyGenerator")) waves->SetActive(false);
    // The test stage has no camera to measure the play field from.
    game::Hit::screenLeft = -10;
    game::Hit::screenRight = 10;
    game::Hit::screenBottom = -20;
    // The line the ships have to cross in the fly-off; the frame counts of that test are worked
    // out from it.
    game::Hit::screenTop = 20;
  }

  // Looked up on each call, as the overlay disappears with its scene and a kept pointer would
  // outlive it.
  static game::Result* Overlay() {
    engine::GameObject* object = engine::GameObject::Find("Result(Clone)");
    return object ? object->GetComponent<game::Result>() : nullptr;
  }

  // Frames until done() holds (checked after each frame), or -1 at the limit. The player answers
  // the result screen as soon as it lets them.
  int StepUntil(const std::function<bool()>& done, int limit = 2000) {
    for (int frame = 1; frame <= limit; ++frame) {
      // The tap is queued before the frame that is to read it. The condition is looked at after
      // the frame, so at least one frame runs even if it holds already, and the smallest result is
      // 1.
      if (game::Result* result = Overlay(); result && result->GetState() == Sequence::UPDATE_NEXT_STAGE)
        TapResultScreen();
      Step();
      if (done()) return frame;
    }
    return -1;
  }
  // The player closes each weapon news dialog and then taps the next button, each once it answers.
  static void TapResultScreen() {
    using Screen = game::pame_result;
    // The screen does not answer while its delay runs.
    if (Screen::delay > 0) return;
    // A dialog takes the tap only once it is active; until then nothing is queued and a later
    // frame tries again.
    if (Screen::seq == ResultSeq::WEAPON_DIALOG && Screen::dialog_active_flg)
      testsupport::QueueTapOn(Screen::BACK_BUTTON_NAME, 0, Screen::CAMERA_NAME);
    else if (Screen::seq == ResultSeq::BUTTONS)
      testsupport::QueueTapOn(Screen::NEXT_BUTTON_NAME, 0, Screen::CAMERA_NAME);
  }
  // Frames until the overlay has reached the step; every step passed is recorded.
  int StepUntilState(int state, int limit = 2000) {
    return StepUntil(
        [&] {
          // Without an overlay the state counts as not reached, so the wait goes on to its limit
          // and gives -1.
          game::Result* result = Overlay();
          if (!result) return false;
          // A state is added only when it differs from the last one, so a step lasting many frames
          // appears once. The list is not cleared here: a test does that where its record should
          // begin.
          if (statesSeen.empty() || statesSeen.back() != result->GetState()) statesSeen.push_back(result->GetState());
          return result->GetState() == state;
        },
        limit);
  }
  // The equipment screen comes up after a cleared stage and waits for the player: a tap on a list
  // row chooses its weapon.
  void ChooseWeaponRow(int row) {
    ASSERT_GT(StepUntilState(Sequence::EQUIP), 0);
    // The tap has to wait for menu_seq 1, when the rows have arrived and can be chosen.
    ASSERT_GT(StepUntil([] { return game::pame_equipment::menu_seq == 1; }), 0) << "the screen slides in";
    // TapOn runs frames of its own through the callback, and these are missing from any count a
    // caller keeps.
    ASSERT_TRUE(testsupport::TapOn(
        "plane_weapon_" + std::to_string(row), [this](int frames) { Step(frames); }, 0,
        game::pame_equipment::SCROLL_CAMERA));
  }
  // Frames until the scene has been replaced by the named one.
  int StepUntilScene(const std::string& name, int limit = 2000) {
    // The name alone is not enough: going from "play" to "play" it would match in the very first
    // frame. The overlay's disappearance shows that the scene has really been replaced.
    return StepUntil([&] { return engine::SceneManager::GetActiveSceneName() == name && !Overlay(); }, limit);
  }

  // A ship under "Player" named by its number, with an inactive first child (its jet).
  engine::GameObject* AddShip(int number, float z) {
    engine::GameObject* ship = engine::GameObject::Create(std::to_string(number));
    ship->transform().SetParent(&controller->gameObject().transform(), false);
    ship->transform().setPosition({0, 0, z});
    engine::GameObject* jet = engine::GameObject::Create("jet");
    jet->transform().SetParent(&ship->transform(), false);
    // The jet starts switched off, so that a test can see whether the fly-off turns it on.
    jet->SetActive(false);
    return ship;
  }

  // The HUD's main panel with two parts under it, as the result clears them.
  std::vector<engine::Ref<engine::GameObject>> AddHudPanel() {
    // Builds the chain Camera, Anchor, Panel under the existing UI root, each node the child of
    // the one before, and hangs the two parts under the last.
    engine::GameObject* root = engine::GameObject::Find("UI Root (2D)");
    engine::GameObject* parent = root;
    for (const char* name : {"Camera", "Anchor", "Panel"}) {
      engine::GameObject* node = engine::GameObject::Create(name);
      node->transform().SetParent(&parent->transform(), false);
      parent = node;
    }
    // Refs and not plain pointers, because the result may destroy the parts; the caller takes an
    // empty ref as gone.
    std::vector<engine::Ref<engine::GameObject>> parts;
    for (const char* name : {"plate_score_spr", "gauge_b_spr"}) {
      parts.emplace_back(engine::GameObject::Create(name));
      parts.back().Get()->transform().SetParent(&parent->transform(), false);
    }
    return parts;
  }

  static void SetLives(int blue, int red, int green) {
    GameManager::SetPlayerLife(0, blue);
    GameManager::SetPlayerLife(1, red);
    GameManager::SetPlayerLife(2, green);
  }

  std::vector<int> statesSeen;
};

TEST_F(ResultTest, TheEndOfTheStageIsAnnouncedAtOnce) {
  struct Case {
    bool cleared;
    bool gameOverCaption;
  };
  for (const Case& c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.cleared ? "cleared" : "lost");
    StartPlaying();
    ASSERT_NE(engine::GameObject::Find("FadePrefab(Clone)"), nullptr) << "the stage's damage flash";
    // No frame runs between this call and the checks up to the leaderboard entry, so all of that
    // must be done when the call returns.
    GameManager::Result(c.cleared);
    game::Result* result = Overlay();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetState(), Sequence::WAIT);
    EXPECT_EQ(result->IsResult(), c.cleared);
    EXPECT_EQ(GameManager::GetResultFlag(), c.cleared);
    EXPECT_EQ(pame_interface::is_telop(), c.gameOverCaption);
    EXPECT_TRUE(log.Contains("Result: score")) << "the total goes to the leaderboard at once";
    Step();
    EXPECT_EQ(engine::GameObject::Find("FadePrefab(Clone)"), nullptr) << "the damage flash is removed";
    // Begins a new run, so that the next case does not inherit this one's outcome.
    GameManager::TitleInit();
  }
}

TEST_F(ResultTest, TheScreenWaitsForTwoSecondsOfRealTimeAndTheCaption) {
  struct Case {
    const char* name;
    bool cleared;
    bool longCaption;  // a caption still showing when the stage ends
  };
  const std::vector<Case> cases = {
      {"cleared", true, false},
      {"lost, with its game-over caption", false, false},
      {"cleared under a long caption", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartPlaying();
    statesSeen.clear();
    GameManager::Result(c.cleared);
    // Started after the result, so the overlay has to look at the caption while it waits and not
    // just once at the start.
    if (c.longCaption) pame_interface::set_telop_stage(1);
    const int sceneryBefore = scenery->updates;

    // INIT is the step after WAIT, so this counts the whole wait.
    const int frames = StepUntilState(Sequence::INIT);
    if (c.longCaption) {
      EXPECT_GT(frames, 200) << "the stage caption's 232 updates, one a frame";
    } else {
      // Two seconds at 60 frames a second are 120 frames, with up to two more allowed. The lost
      // case has to fit too, so its caption must not lengthen the wait.
      EXPECT_GE(frames, 120);
      EXPECT_LE(frames, 122);
    }
    EXPECT_FALSE(pame_interface::is_telop());
    // One update fewer is allowed than there were frames.
    EXPECT_GE(scenery->updates - sceneryBefore, frames - 1) << "the stage runs on while the overlay waits";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    // The clock still ran when INIT was reached; the freeze comes with this one further frame.
    Step();
    EXPECT_EQ(Overlay()->GetState(), Sequence::UPDATE_NEXT_STAGE);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(scenery->enabled());
    EXPECT_FALSE(play->enabled());
    EXPECT_TRUE(Overlay()->enabled());
    EXPECT_FALSE(pame_interface::is_infomation_disp(pame_interface::DISP_MODE::INFO_SCORE));
    EXPECT_EQ(game::pame_result::is_clear(), c.cleared);
    GameManager::TitleInit();
  }
}

TEST_F(ResultTest, AFrozenResultKeepsTheSkyAndItsUiTreesRunning) {
  StartPlaying();
  // The sky probe starts on and must be spared by the freeze. The two UI probes are switched off
  // first, so the result has to turn them on and not merely leave them alone.
  auto* universe = engine::GameObject::Create("universe_01")->AddComponent<stagetest::ScriptProbe>();
  auto* scroll = engine::GameObject::Create("Scroll_UI")->AddComponent<stagetest::ScriptProbe>();
  scroll->setEnabled(false);
  // A bare stand-in for the equipment tree, whose first script is the probe.
  engine::DestroyImmediate(engine::GameObject::FindIncludingInactive("EquipUI"));
  auto* equip = engine::GameObject::Create("EquipUI")->AddComponent<stagetest::ScriptProbe>();
  equip->setEnabled(false);
  GameManager::Result(true);
  StepUntilState(Sequence::UPDATE_NEXT_STAGE);
  EXPECT_TRUE(universe->enabled());
  EXPECT_TRUE(scroll->enabled());
  EXPECT_TRUE(equip->enabled());
  // The time scale is 0 by now, but an enabled script is still updated once a frame.
  const int frames = universe->updates;
  Step(3);
  EXPECT_EQ(universe->updates, frames + 3);
}

TEST_F(ResultTest, AGameOverLeadsToTheTitle) {
  StartPlaying("play");
  // With no life left there is no shield bonus, so the score must still be 4321 at the end.
  SetLives(0, 0, 0);
  game::Score::SetScore(4321);
  GameManager::Result(false);
  StepUntilState(Sequence::UPDATE_NEXT_STAGE);
  // Restarts the record on the result screen, so that the comparison at the end proves that no
  // other step, such as the equipment screen, lies before the scene change.
  statesSeen.clear();
  const int frames = StepUntilState(Sequence::CHANGE_SCENE);
  // The result screen slides in (33 frames), counts up (60 or 61), waits for the tap and slides out (17).
  EXPECT_GT(frames, 33 + 60 + 17);
  EXPECT_EQ(Overlay()->GetNextScene(), "title");
  EXPECT_EQ(game::Score::GetScore(), 4321);
  EXPECT_EQ(GameManager::GetStageNumber(), 1) << "a lost stage does not advance";

  Step();
  // The change of scene takes more than one frame: the overlay is still there after this step, but
  // it has finished its work and thawed the stage.
  EXPECT_FALSE(Overlay()->IsUpdate());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "thawed before the scene change";
  EXPECT_TRUE(play->enabled());
  EXPECT_EQ(play->GetSceneState(), game::SceneState::END);
  EXPECT_GT(StepUntilScene("title"), 0);
  EXPECT_EQ((statesSeen), (std::vector<int>{Sequence::UPDATE_NEXT_STAGE, Sequence::CHANGE_SCENE}));
}

TEST_F(ResultTest, AClearedStageLeadsToTheNextStageThroughTheEquipmentScreen) {
  struct Case {
    const char* name;
    int stage;
    bool extraOpen;
    int nextStage;
    int loopAdded;
    bool purchase;  // passes PURCHASE_NEXT_STAGE
  };
  // Stage 8 normally wraps to stage 1 and adds a loop. With stage 9 open it leads there instead,
  // in the same loop, and the wrap comes after stage 11.
  const std::vector<Case> cases = {
      {"stage 1", Stage::STAGE_1, false, Stage::STAGE_2, 0, false},
      {"stage 8, stage 9 closed", Stage::STAGE_8, false, Stage::STAGE_1, 1, true},
      {"stage 8, stage 9 open", Stage::STAGE_8, true, Stage::EX_STAGE_9, 0, false},
      {"stage 11", Stage::EX_STAGE_11, true, Stage::STAGE_1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::TitleInit();
    GameManager::SetWeapon(4);
    // Every weapon open: row 4 is weapon id 3, sub-weapon 4.
    game::PlayerData::GetInstance()->Set(game::PlayerData::DATA_KEY::STATUS_0_HOURS, 240);
    StartPlaying("play");
    if (c.extraOpen)
      for (int stage = Stage::EX_STAGE_9; stage <= Stage::EX_STAGE_11; ++stage) GameManager::ReleaseStageNumber(stage);
    GameManager::DebugSetStageNumber(c.stage);
    const int loop = GameManager::GetLoopCount();
    // Added after the stage is loaded, since the panel hangs under that scene's UI root.
    const std::vector<engine::Ref<engine::GameObject>> hudParts = AddHudPanel();
    SetLives(3, 2, 0);
    game::Score::SetScore(1000);
    // Noted before the result is sent, as it is the score the next stage has to start from.
    const int total = GameManager::GetTotalScore();
    ASSERT_GT(total, 1000) << "the shield bonus for the lives left";

    statesSeen.clear();
    GameManager::Result(true);
    StepUntilState(Sequence::UPDATE_NEXT_STAGE);
    const int level = GameManager::GetGameLevel();
    // The slot must name the stage just played. A save made after the stage number has moved on
    // would leave c.nextStage here.
    EXPECT_EQ(game::PlayerData::GetInstance()->Get(game::PlayerData::DATA_KEY::STATUS_0_STAGE + level), c.stage)
        << "saved once, before the stage number moves on";

    ChooseWeaponRow(4);
    ASSERT_GT(StepUntilState(Sequence::EFFECT), 0);
    EXPECT_EQ(game::Score::GetScore(), total) << "the next stage goes on from the stage total";
    EXPECT_EQ(GameManager::GetStageNumber(), c.nextStage);
    EXPECT_EQ(GameManager::GetLoopCount(), loop + c.loopAdded);
    for (const auto& part : hudParts) EXPECT_FALSE(part && part.Get()->activeSelf()) << "the HUD is gone";
    EXPECT_EQ(GameManager::GetWeapon(), 4) << "the weapon chosen on the equipment screen";
    EXPECT_EQ(Overlay()->GetNextScene(), "play");
    // Searches the steps recorded since the message, which include those passed inside
    // ChooseWeaponRow.
    const bool purchased =
        std::find(statesSeen.begin(), statesSeen.end(), Sequence::PURCHASE_NEXT_STAGE) != statesSeen.end();
    EXPECT_EQ(purchased, c.purchase);

    EXPECT_GT(StepUntilScene("play"), 0);
    EXPECT_EQ(GameManager::GetStageNumber(), c.nextStage) << "the reloaded stage plays the next stage";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  }
}

TEST_F(ResultTest, TheLivingShipsFlyOffBeforeTheSceneChanges) {
  // One ship needs 49 frames: after 48 it is at 1176 / 60 = 19.6, short of the line, and after 49
  // at 1225 / 60 = 20.4. With one more frame and the 61 of the countdown that makes 111. Without a
  // ship it is 2 + 61 = 63. The upper limits allow one frame more.
  struct Case {
    const char* name;
    std::vector<int> lives;
    int minFrames;  // EFFECT frames before CHANGE_SCENE
    int maxFrames;
  };
  // From z 0 a ship is past the top line (z 20) after 49 frames: 1 + 2 + ... + 49 sixtieths > 20.
  // Two all-out frames, then 61 frames of the countdown.
  const std::vector<Case> cases = {
      {"one ship", {5, 0, 0}, 49 + 1 + 61, 49 + 1 + 62},
      {"no ship alive", {0, 0, 0}, 2 + 61, 2 + 62},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::TitleInit();
    StartPlaying("play");
    // Its name is the number of its life slot, so lives[0] decides whether it flies. It is added
    // after the load, which would otherwise have replaced it.
    engine::GameObject* ship = AddShip(0, 0);
    engine::GameObject* jet = &ship->transform().children().front()->gameObject();
    SetLives(c.lives[0], c.lives[1], c.lives[2]);
    GameManager::Result(true);
    ChooseWeaponRow(0);
    ASSERT_GT(StepUntilState(Sequence::EFFECT), 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "the fly-off counts frames with the clock stopped";
    // Counted from the frame in which EFFECT was first seen.
    const int frames = StepUntilState(Sequence::CHANGE_SCENE);
    EXPECT_GE(frames, c.minFrames);
    EXPECT_LE(frames, c.maxFrames);
    if (c.lives[0] > 0) {
      EXPECT_GT(ship->transform().position().z, 20.0f);
      EXPECT_TRUE(jet->activeSelf()) << "the jet comes on for the fly-off";
    } else {
      EXPECT_FLOAT_EQ(ship->transform().position().z, 0.0f) << "a lost ship does not fly";
      EXPECT_FALSE(jet->activeSelf());
    }
  }
}

TEST_F(ResultTest, TheFlyOffDimsTheLightAsTheShipsLeave) {
  StartPlaying("play");
  // The light has to carry this name and exist before the result, which changes its colour.
  engine::GameObject* lightObject = engine::GameObject::Create("Directional light");
  auto* light = lightObject->AddComponent<engine::Light>();
  GameManager::Result(true);
  ChooseWeaponRow(0);
  EXPECT_FLOAT_EQ(light->color.r, 0.2f) << "dimmed while the equipment screen is up";
  // The colour is read in the first frame that shows EFFECT, so it must be set as that step
  // begins.
  ASSERT_GT(StepUntilState(Sequence::EFFECT), 0);
  EXPECT_FLOAT_EQ(light->color.r, 0.75f);
  EXPECT_FLOAT_EQ(light->color.g, 0.75f);
  EXPECT_FLOAT_EQ(light->color.b, 0.75f);
}

TEST_F(ResultTest, AClearedStageOutsideThePlaySceneLeadsToTheTitle) {
  // Uses the fixture's own scene name, which is not "play".
  StartPlaying();
  GameManager::Result(true);
  StepUntilState(Sequence::UPDATE_NEXT_STAGE);
  // No weapon is chosen on the way: the wait could not reach CHANGE_SCENE if the equipment screen
  // came up, as nothing here would answer it.
  ASSERT_GT(StepUntilState(Sequence::CHANGE_SCENE), 0);
  EXPECT_EQ(Overlay()->GetNextScene(), "title");
  // The stage number moves on only along the path through "play", so it is still 1 although the
  // stage was cleared.
  EXPECT_EQ(GameManager::GetStageNumber(), 1);
}

}  // namespace
