/*
 * Drives the static result screen one frame at a time and checks its layout, figures, dialogs,
 * button answers and share texts. A frame is the world's step followed by the screen's update, so
 * queued touches arrive before the screen looks at them. Tests put score, lives, level and news in
 * place first, then open the screen and run it through its steps from slide-in to slide-out. The
 * screen, player data, settings and game manager keep their state in statics or singletons, so
 * what a test sets must come before the opening call that reads it. Frame counts are asserted
 * exactly, which makes the tests sensitive to changed delays and speeds.
 */
#include "game/screens/pame_result.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/AtlasData.h"
#include "content/EquipUi.h"
#include "content/UiRoot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/net/FormEncoding.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/social/FacebookStandIn.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UISprite.h"
#include "game/core/GameManager.h"
#include "game/core/MySound.h"
#include "game/core/PlayerData.h"
#include "game/core/Score.h"
#include "game/online/PostMessage.h"
#include "game/online/VexoTwitterMan.h"
#include "game/screens/pame_equipment.h"
#include "tests/support/GameFixture.h"
#include "tests/support/UiTap.h"

namespace {

using Screen = game::pame_result;
using Seq = game::pame_result::SEQ;
using game::GameManager;
using game::PlayerData;
using Key = game::PlayerData::DATA_KEY;
using Level = game::GameManager::GAME_LEVEL;
using engine::GameObject;
using SpriteRef = game::pame_result::SpriteRef;

// Frames the slide-in takes: 1000 x 0.75^n drops below 0.1 at n = 33.
constexpr int kSlideInFrames = 33;
// And the slide-out: 60 a frame passes 1000 at the 17th.
constexpr int kSlideOutFrames = 17;

// The stage's UI tree (the HUD's panel the screen clears), the equipment tree it draws on, the
// scene's light and the sound player, on the 540 x 960 test screen.
class ResultScreenTest : public testsupport::GameFixture {
 protected:
  // No scene is loaded here, so the sound player, both UI trees and the light are made by hand.
  // The light must bear the name the screen looks up. The tally is zeroed so that a test which
  // sets no score starts from a total of 0.
  void SetUp() override {
    GameFixture::SetUp();
    engine::Instantiate(engine::Resources::Load<engine::Prefab>("Prefab/Other/Sound"));
    content::BuildUiRoot();
    content::BuildEquipUi();
    light = GameObject::Create(Screen::LIGHT_NAME)->AddComponent<engine::Light>();
    SetTally(0, {0, 0, 0});
    Step();
  }
  // Several tests write settings such as the catalogue address or the post page's origin. Those
  // are static, so without the reset they would reach the next test.
  void TearDown() override {
    engine::Settings::Reset();
    GameFixture::TearDown();
  }

  // The score and the three ships' lives the tally reads.
  static void SetTally(int score, std::array<int, 3> lives) {
    // Call it before Open: the screen already holds its score and bonus when Open returns. The
    // bonus works on the sum of the three lives, so {5, 3, 0} counts as 8.
    game::Score::SetScore(score);
    for (int ship = 0; ship < 3; ++ship) GameManager::SetPlayerLife(ship, lives[static_cast<size_t>(ship)]);
  }
  // Both arguments are bit masks with one bit per piece of news. The second holds what the player
  // has been told already; leaving it out clears that record, so any known bit in the first counts
  // as new.
  static void SetNews(int pending, int shown = 0) {
    PlayerData::GetInstance()->Set(Key::OPEN_EVENT_DATA, pending);
    PlayerData::GetInstance()->Set(Key::OPEN_EVENT_DATA_FINISHED, shown);
  }

  // Runs the world once but not the screen's own update, so the screen is still at the start of
  // its slide-in, with its panel at x 1000 and the title hidden.
  void Open(bool cleared) {
    Screen::init(cleared);
    Step();  // the anchors place the panels
  }
  // A frame as the result overlay drives it: the world's step, then the screen's.
  void Frame(int frames = 1) {
    // The order matters: a touch queued beforehand is handed out by Step and acted on by update
    // within the same frame. Turned round, reactions would come a frame late and the exact counts
    // below would fail.
    for (int i = 0; i < frames; ++i) {
      Step();
      Screen::update();
    }
  }
  // Frames until the screen reaches the step, or -1 at the limit.
  int FramesUntil(int step, int limit = 400) {
    // The step is looked at after a frame has run, so the result includes the frame that made the
    // change and is at least 1. The -1 makes the callers' greater-than-zero asserts fail instead
    // of looping without end.
    for (int frame = 1; frame <= limit; ++frame) {
      Frame();
      if (Screen::seq == step) return frame;
    }
    return -1;
  }
  // Opens the screen and runs it to the button step (no news pending).
  void OpenToButtons(bool cleared) {
    // A failed ASSERT in a helper leaves only the helper; the calling test goes on and fails at
    // its own checks.
    Open(cleared);
    ASSERT_GT(FramesUntil(Seq::BUTTONS), 0);
  }
  // A tap on the named sprite through the equipment camera; afterwards the frame is the release.
  bool Tap(const std::string& name) {
    // Frame is handed over so that the screen's update runs during the tap as well. A tap uses two
    // frames, press and release: a delay of 5 stands at 3 afterwards. A true result does not mean
    // the button acted, since taps the screen ignores return true too.
    return testsupport::TapOn(
        name, [this](int frames) { Frame(frames); }, 0, Screen::CAMERA_NAME);
  }
  // Puts the finger down without lifting it, for tests of a held touch. The height is subtracted
  // because the point's y and the input queue's y run from opposite edges: on a 960 high screen, y
  // 100 is queued as 860.
  void FingerDownOn(const std::string& name) {
    const std::optional<engine::Vector2> point = testsupport::ScreenPointOf(name, Screen::CAMERA_NAME);
    ASSERT_TRUE(point.has_value());
    engine::Input::QueueFingerDown(0, point->x, static_cast<float>(engine::Screen::height()) - point->y);
  }

  // Also false when a parent is inactive or the object has been destroyed, so it can be asked at
  // any stage of the screen's life.
  static bool Shown(const SpriteRef& obj) { return obj && obj.Get()->activeInHierarchy(); }
  // The placeholder keeps a missing object or sprite from crashing a test and shows up readably in
  // the failure text.
  static std::string Picture(const SpriteRef& obj) {
    engine::UISprite* sprite = obj ? obj.Get()->GetComponent<engine::UISprite>() : nullptr;
    return sprite ? sprite->spriteName() : "<none>";
  }
  // The sprite's top-left corner in its panel.
  static engine::Vector2 Corner(const SpriteRef& obj) {
    // Sprites are placed by their centre and sized by their scale, with y pointing up. A 120 x 60
    // sprite at (0, -300) therefore has its corner at (-60, -270).
    const engine::Transform& t = obj.Get()->transform();
    return {t.localPosition().x - t.localScale().x / 2, t.localPosition().y + t.localScale().y / 2};
  }
  // The last characters of the pictures of a row of digits, e.g. "0 0 1 2".
  static std::string Digits(const std::array<SpriteRef, Screen::DIGIT_MAX>& row) {
    std::string shown;
    for (const SpriteRef& digit : row) {
      const std::string picture = Picture(digit);
      shown += (shown.empty() ? "" : " ") + picture.substr(picture.rfind('_') + 1);
    }
    return shown;
  }
  // The share, ranking and catalogue slots have no picture or collider in the game; tests give
  // one a size, a place and a collider to reach its step.
  static void MakeTappable(int slot, float y) {
    // Call it after Open, which makes the slot objects. Slots used together need places that don't
    // overlap: at 60 high, y -300 covers -270 to -330 and y -380 covers -350 to -410.
    GameObject* button = Screen::button_spr[static_cast<size_t>(slot)].Get();
    button->transform().setLocalScale({120, 60, 0});
    button->transform().setLocalPosition({0, y, 0});
    game::Pame_Lib::AddWidgetCollider(button);
  }
  // The count runs on through a test, so callers take a value first and compare the difference.
  int Plays(game::MySound::SOUND_LIST id) const { return audio->PlayCount(game::MySound::sSounds[id]); }

  // Borrowed from the light object made in SetUp; the object owns the component.
  engine::Light* light = nullptr;
};

// ------------------------------------------------------------------------------------ layout

TEST_F(ResultScreenTest, TheStageLineMovesLeftForTwoDigitsAndOnlyAClearedStageShowsIt) {
  // The x values are left edges. The tens field is the picture of the first digit slot, which for
  // a one-digit stage carries the stage number itself.
  struct Case {
    const char* name;
    int stage;
    bool cleared;
    float plateX;
    std::string tens, units;
    bool unitsShown;
    float clearX;
    const char* button;
  };
  // A second digit is 27 wide, so the clear plate's distance from the stage plate grows from 187
  // to 214, while the whole line starts 18 further left, at -170 instead of -152. Stages 9 and 10
  // sit on either side of that change.
  const std::vector<Case> cases = {
      {"stage 9 cleared", 9, true, -152, "score_stg_9", "score_stg_9", false, -152 + 187, "button_nextstage"},
      {"stage 10 cleared", 10, true, -170, "score_stg_1", "score_stg_0", true, -170 + 214, "button_nextstage"},
      {"stage 11 cleared", 11, true, -170, "score_stg_1", "score_stg_1", true, -170 + 214, "button_nextstage"},
      {"stage 1 lost", 1, false, -152, "score_stg_1", "score_stg_1", false, -152 + 187, "button_title"},
  };
  // The screen is opened again for each case without being closed, so this also shows that init
  // replaces what the last opening left.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::DebugSetStageNumber(c.stage);
    Open(c.cleared);
    EXPECT_EQ(Screen::val_stage_no, c.stage);
    EXPECT_TRUE(log.Contains("val_stage_no " + std::to_string(c.stage)));
    EXPECT_FLOAT_EQ(Corner(Screen::plate_spr[0]).x, c.plateX);
    EXPECT_FLOAT_EQ(Corner(Screen::plate_spr[0]).y, 310);
    // Both digits hang at fixed distances from the stage plate, 144 and 171, even when the second
    // is hidden. Moving the plate moves the line as one.
    EXPECT_FLOAT_EQ(Corner(Screen::stage_no_spr[0]).x, c.plateX + 144);
    EXPECT_FLOAT_EQ(Corner(Screen::stage_no_spr[1]).x, c.plateX + 171);
    EXPECT_FLOAT_EQ(Corner(Screen::plate_spr[1]).x, c.clearX);
    EXPECT_EQ(Picture(Screen::stage_no_spr[0]), c.tens);
    EXPECT_EQ(Picture(Screen::stage_no_spr[1]), c.units);
    EXPECT_EQ(Picture(Screen::plate_spr[1]), "plate_clear");
    // A lost stage shows neither the stage nor the clear plate.
    EXPECT_EQ(Shown(Screen::plate_spr[0]), c.cleared);
    EXPECT_EQ(Shown(Screen::plate_spr[1]), c.cleared);
    EXPECT_EQ(Shown(Screen::stage_no_spr[0]), c.cleared);
    // With one digit the second slot still holds a picture, here the same 9 or 1, and only its
    // being inactive keeps the stage from reading 99 or 11.
    EXPECT_EQ(Shown(Screen::stage_no_spr[1]), c.cleared && c.unitsShown);
    EXPECT_EQ(Picture(Screen::button_spr[Screen::BUTTON_TYPE::CREDIT]), c.button);
    // Needed because log lines are matched by part: the "val_stage_no 11" of the third case would
    // otherwise satisfy the search for "val_stage_no 1" in the fourth.
    log.Clear();
  }
}

TEST_F(ResultScreenTest, TheTallyShowsScoreExpAndTheShieldBonusWithTheTotalAtZero) {
  // The level comes before the bosses and before Open, since both the experience per boss and the
  // bonus per life depend on it.
  GameManager::SetGameLevel(Level::HARD);
  SetTally(1234, {5, 3, 0});
  // Two bosses at HARD in the first loop: 30 EXP each.
  GameManager::AddExperience(GameManager::EXP::BOSS);
  GameManager::AddExperience(GameManager::EXP::BOSS);
  Open(true);
  EXPECT_EQ(Screen::val_score, 1234);
  EXPECT_EQ(Screen::val_exp, 60);
  // The lives 5 + 3 + 0 make 8, at 150 each for HARD: 1200, drawn below with three leading zeros.
  EXPECT_EQ(Screen::val_bonus, 8 * 150);
  EXPECT_EQ(Digits(Screen::score_spr), "0 0 0 1 2 3 4");
  EXPECT_EQ(Digits(Screen::exp_spr), "0 0 0 0 0 6 0");
  EXPECT_EQ(Digits(Screen::bonus_spr), "0 0 0 1 2 0 0");
  // The total stays at 0 until the slide-in is over and the count-up begins.
  EXPECT_EQ(Digits(Screen::total_spr), "0 0 0 0 0 0 0");

  // Plates centred on their words, digits 27 apart from x -98.
  const std::pair<int, engine::Vector2> plates[] = {
      {2, {-64, 263}}, {3, {-33, 188}}, {4, {-123, 113}}, {5, {-114, 38}}};
  const char* pictures[] = {"plate_score", "plate_exp", "plate_shield_bonus", "plate_total"};
  for (const auto& [index, corner] : plates) {
    SCOPED_TRACE(index);
    EXPECT_EQ(Screen::plate_spr[static_cast<size_t>(index)].Get()->name, "plate_spr");
    // The plates here start at index 2, as 0 and 1 belong to the stage line; hence the
    // subtraction.
    EXPECT_EQ(Picture(Screen::plate_spr[static_cast<size_t>(index)]), pictures[index - 2]);
    EXPECT_FLOAT_EQ(Corner(Screen::plate_spr[static_cast<size_t>(index)]).x, corner.x);
    EXPECT_FLOAT_EQ(Corner(Screen::plate_spr[static_cast<size_t>(index)]).y, corner.y);
  }
  const std::pair<const std::array<SpriteRef, 7>*, float> rows[] = {
      {&Screen::score_spr, 235}, {&Screen::exp_spr, 160}, {&Screen::bonus_spr, 85}, {&Screen::total_spr, 10}};
  // Each row of digits lies 28 below its plate's top edge, for example 263 and 235 for the score.
  // The seven digits run from -98 to -98 + 6 x 27 = 64.
  for (const auto& [row, y] : rows) {
    for (int j = 0; j < 7; ++j) {
      EXPECT_FLOAT_EQ(Corner((*row)[static_cast<size_t>(j)]).x, -98.0f + 27.0f * static_cast<float>(j));
      EXPECT_FLOAT_EQ(Corner((*row)[static_cast<size_t>(j)]).y, y);
    }
  }
  EXPECT_EQ(Screen::score_spr[3].Get()->name, "score_spr3");
  EXPECT_EQ(Screen::total_spr[6].Get()->name, "total_spr6");
}

TEST_F(ResultScreenTest, TheShieldBonusPerLifeFollowsTheDifficultyAndIsNoneOutsideIt) {
  const std::pair<int, int> table[] = {{Level::VERY_EASY, 30},
                                       {Level::EASY, 50},
                                       {Level::NORMAL, 100},
                                       {Level::HARD, 150},
                                       {Level::VERY_HARD, 200},
                                       {Level::MAX, 0},
                                       {-1, 0},
                                       {99, 0}};
  // MAX is the end mark of the levels, not a level to play, so it earns nothing, just like -1 and
  // 99. A table lookup without a range check would read past its ends here.
  for (const auto& [level, bonus] : table) EXPECT_EQ(Screen::bonus_per_life(level), bonus) << level;

  SetTally(0, {2, 2, 1});
  GameManager::SetGameLevel(Level::EASY);
  Open(true);
  // The lives 2 + 2 + 1 make 5, at 50 each for EASY, so 250. This ties the table to what init
  // really works out.
  EXPECT_EQ(Screen::val_bonus, 5 * 50);
}

TEST_F(ResultScreenTest, OnlyTheNextButtonIsTappableAndTheShareSlotsArePlainObjects) {
  Open(true);
  // The same slot serves as the next-stage button after a win and as the title button after a
  // loss; only the picture differs.
  GameObject* next = Screen::button_spr[Screen::BUTTON_TYPE::CREDIT].Get();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->name, "button_spr4");
  EXPECT_FLOAT_EQ(next->transform().localPosition().x, 0) << "centred";
  EXPECT_FLOAT_EQ(Corner(Screen::button_spr[4]).y, -197);
  EXPECT_NE(next->GetComponent<engine::Collider>(), nullptr);
  // The four slots before it exist as named objects, so code that goes through the whole array
  // finds something in each, but with no collider a touch cannot reach them.
  for (int slot = 0; slot < Screen::BUTTON_TYPE::CREDIT; ++slot) {
    SCOPED_TRACE(slot);
    GameObject* plain = Screen::button_spr[static_cast<size_t>(slot)].Get();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->name, "button_spr" + std::to_string(slot));
    EXPECT_EQ(plain->GetComponent<engine::UISprite>(), nullptr);
    EXPECT_EQ(plain->GetComponent<engine::Collider>(), nullptr);
  }
}

TEST_F(ResultScreenTest, TheDialogLiesAcrossTheScreenClosedAtFirst) {
  Open(true);
  // Part 0 is the 540 x 200 back, 1 and 2 lie along its lower and upper edges at half its height,
  // 3 is the message picture that gets swapped, and 4 is the part with a collider.
  const auto& parts = Screen::dialog_parts_spr;
  EXPECT_EQ(parts[0].Get()->name, "dialog_parts_spr[0]");
  EXPECT_EQ(parts[4].Get()->name, "message_window[4]");
  EXPECT_EQ(parts[0].Get()->transform().localScale(), engine::Vector3(540, 200, 0));
  EXPECT_EQ(parts[0].Get()->transform().localPosition(), engine::Vector3(0, 0, 0));
  EXPECT_FLOAT_EQ(parts[1].Get()->transform().localPosition().y, -100);
  EXPECT_FLOAT_EQ(parts[2].Get()->transform().localPosition().y, 100);
  EXPECT_FLOAT_EQ(parts[1].Get()->transform().localScale().x, 540);
  EXPECT_EQ(Picture(parts[3]), "twitter_success");
  EXPECT_FLOAT_EQ(Corner(parts[3]).y, 60);
  EXPECT_FLOAT_EQ(parts[3].Get()->transform().localPosition().x, 0);
  EXPECT_FLOAT_EQ(Corner(parts[4]).y, 0);
  EXPECT_NE(parts[4].Get()->GetComponent<engine::Collider>(), nullptr);
  EXPECT_EQ(parts[0].Get()->GetComponent<engine::UISprite>()->depth, 5);
  // One depth above the back, so the message is drawn over it and not hidden behind it.
  EXPECT_EQ(parts[3].Get()->GetComponent<engine::UISprite>()->depth, 6);
  // The parts are made by init and merely switched on later, so a test can hold on to them before
  // a dialog opens.
  for (const SpriteRef& part : parts) EXPECT_FALSE(Shown(part));
  EXPECT_FALSE(Screen::dialog_active_flg);
}

// ------------------------------------------------------------------------------------ set-up

TEST_F(ResultScreenTest, InitClearsTheHudPanelByItsPathAndLeavesOtherPanelsOfThatName) {
  // The equipment tree made and shown before the HUD's: its centre panel is then the first
  // "Panel" a search by the bare name finds.
  for (const char* root : {"UI Root (2D)", "EquipUI"})
    engine::DestroyImmediate(GameObject::FindIncludingInactive(root));
  content::BuildEquipUi();
  // Find passes over inactive objects, so the equipment tree must be switched on for its panel to
  // be a candidate at all.
  GameObject::FindIncludingInactive("EquipUI")->SetActive(true);
  content::BuildUiRoot();
  GameObject* equipCentre = GameObject::Find("EquipUI/EquipCamera/Anchor/Panel");
  ASSERT_NE(equipCentre, nullptr);
  // Checks the trap itself: if the bare name led to the HUD's panel, the test would pass even for
  // a screen that searches by name alone.
  ASSERT_EQ(GameObject::Find("Panel"), equipCentre);
  const SpriteRef equipPart = GameObject::Create("equip_part");
  equipPart.Get()->transform().SetParent(&equipCentre->transform(), false);
  GameObject* hudPanel = GameObject::Find(Screen::HUD_PANEL_PATH);
  ASSERT_NE(hudPanel, nullptr);
  std::vector<SpriteRef> hudParts;
  // The first name is also one the result screen gives to its own digits. The test therefore keeps
  // references to the HUD's objects; a search by name could find the new digit and report the old
  // one as still there.
  for (const char* name : {"score_spr0", "gauge_b_spr"}) {
    hudParts.emplace_back(GameObject::Create(name));
    hudParts.back().Get()->transform().SetParent(&hudPanel->transform(), false);
  }

  Open(true);
  // A reference turns false once its object is destroyed, which is how the clearing is seen.
  for (const SpriteRef& part : hudParts) EXPECT_FALSE(part) << "the HUD's sprites go";
  EXPECT_TRUE(equipPart) << "the equipment tree's panel keeps its children";
}

TEST_F(ResultScreenTest, InitShowsTheEquipmentTreeDimsTheLightAndWaitsOffScreen) {
  // The tree must start out hidden, or the check after Open would prove nothing.
  ASSERT_FALSE(GameObject::FindIncludingInactive("EquipUI")->activeSelf());
  Open(true);
  EXPECT_TRUE(GameObject::FindIncludingInactive("EquipUI")->activeSelf());
  EXPECT_EQ(light->color, engine::Color(0.2f, 0.2f, 0.2f, 1.0f));
  GameObject* panel = Screen::Panel_Object.Get();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->name, "EquipPanel");
  EXPECT_EQ(panel->transform().localPosition(), engine::Vector3(1000, 0, 0));
  EXPECT_EQ(Screen::plate_spr[0].Get()->transform().parent(), &panel->transform());
  // The title hangs in the corner panel, outside the sliding panel, so it needs its own hiding
  // while the screen waits and its own removal at the end.
  EXPECT_EQ(&Screen::title_spr.Get()->transform().parent()->gameObject(),
            GameObject::Find("EquipUI/EquipCamera/Anchor_TL/Panel_TL"));
  EXPECT_FALSE(Shown(Screen::title_spr));
  // Only init and a world step have run, so the first step has been chosen but not carried out.
  EXPECT_EQ(Screen::seq, Seq::SLIDE_IN);
  EXPECT_FALSE(Screen::exit_result());
}

TEST_F(ResultScreenTest, EnglishPlayersGetTheEnglishMaterial) {
  auto english = engine::Resources::Load<engine::Material>(Screen::ATLAS_MATERIAL_EN);
  ASSERT_NE(english, nullptr);
  for (auto [language, wantEnglish] :
       {std::pair{engine::SystemLanguage::Japanese, false}, std::pair{engine::SystemLanguage::English, true},
        std::pair{engine::SystemLanguage::Other, true}}) {
    SCOPED_TRACE(wantEnglish);
    // Set before Open, because init picks the material. A language other than Japanese, even an
    // unknown one, gets the English one.
    engine::Platform::OverrideLanguage(language);
    Open(true);
    ASSERT_NE(Screen::m_atlas, nullptr);
    ASSERT_NE(Screen::m_atlas->spriteMaterial(), nullptr);
    // Compared by name, so the check does not depend on the atlas sharing the very object loaded
    // above.
    EXPECT_EQ(Screen::m_atlas->spriteMaterial()->name == english->name, wantEnglish);
  }
  // The override is static and would decide the language of later tests.
  engine::Platform::ClearLanguageOverride();
}

TEST_F(ResultScreenTest, TheAtlasHoldsEveryPictureTheScreenShows) {
  Open(true);
  std::vector<std::string> names = {"title",           "plate_stage",        "plate_clear",      "plate_score",
                                    "plate_exp",       "plate_shield_bonus", "plate_total",      "button_nextstage",
                                    "button_title",    "dialog_base",        "dialog_guide",     "button_back",
                                    "twitter_success", "twitter_failed",     "facebook_success", "facebook_failed"};
  // Two sets of digits: the plain ones for the tally rows and the "stg" ones for the stage number.
  for (int i = 0; i < 10; ++i) {
    names.push_back("score_" + std::to_string(i));
    names.push_back("score_stg_" + std::to_string(i));
  }
  // Nine weapon messages, one for each of the news bits 0 to 8. The dialog builds the name from
  // the bit, so a gap would only show when that weapon opens.
  for (int i = 0; i < 9; ++i) names.push_back("mess_weapon_" + std::to_string(i));
  for (const std::string& name : names) {
    const engine::UIAtlas::Sprite* sprite = Screen::m_atlas->GetSprite(name);
    ASSERT_NE(sprite, nullptr) << name;
    EXPECT_GT(sprite->outer.width, 0) << name;
  }
  // Every dialog picture is drawn at the size of the first.
  const engine::Rect first = Screen::m_atlas->GetSprite("twitter_success")->outer;
  for (const char* name : {"twitter_failed", "facebook_success", "facebook_failed", "mess_weapon_0", "mess_weapon_8"}) {
    EXPECT_EQ(Screen::m_atlas->GetSprite(name)->outer.width, first.width) << name;
    EXPECT_EQ(Screen::m_atlas->GetSprite(name)->outer.height, first.height) << name;
  }
  EXPECT_EQ(content::AtlasData::Load("content/atlas/result.atlas").problems, 0);
}

// ------------------------------------------------------------------------------------ slide and count

TEST_F(ResultScreenTest, TheScreenSlidesInThenCountsTheTotalUp) {
  Open(true);
  Frame();
  // The panel is placed first and the offset shrunk afterwards, so the panel trails the offset by
  // one frame: it is at 1000 while the offset is already 750.
  EXPECT_FLOAT_EQ(Screen::Panel_Object.Get()->transform().localPosition().x, 1000);
  EXPECT_FLOAT_EQ(Screen::offset_screen_x, 750);
  EXPECT_TRUE(Shown(Screen::title_spr));
  // The equipment tree's edge anchors slide along; the HUD's stay.
  const auto anchorOffset = [](const char* path) {
    return GameObject::Find(path)->GetComponent<engine::UIAnchor>()->relativeOffset.x;
  };
  // The edge anchors work in shares of the screen, so the offset is scaled by 0.05: 750 becomes
  // 37.5.
  EXPECT_FLOAT_EQ(anchorOffset("EquipUI/EquipCamera/Anchor_TL"), 750 * 0.05f);
  EXPECT_FLOAT_EQ(anchorOffset("UI Root (2D)/Camera/Anchor_TL"), 0);
  Frame();
  EXPECT_FLOAT_EQ(Screen::Panel_Object.Get()->transform().localPosition().x, 750);
  // Two of the 33 frames have been run above.
  EXPECT_EQ(FramesUntil(Seq::COUNT_UP), kSlideInFrames - 2);
  EXPECT_FLOAT_EQ(Screen::offset_screen_x, 0);
  // The offset snaps to 0 once it is under 0.1, but the panel was placed just before that, at 1000
  // x 0.75^32, about 0.1005. The tolerance of 0.11 covers this remainder.
  EXPECT_NEAR(Screen::Panel_Object.Get()->transform().localPosition().x, 0, 0.11f);
}

TEST_F(ResultScreenTest, TheCountUpTakesOneStepAFrameUpToSixtyFramesAndEndsOnTheTotal) {
  struct Case {
    int total;
    int step;
    int frames;
  };
  // The step is a sixtieth of the total, rounded down and at least 1. So 59 goes by ones for 59
  // frames, 6000 by 100 for 60, and 6059 needs a 61st frame for the last 59. A total of 0 still
  // takes one frame.
  const Case cases[] = {{59, 1, 59}, {6000, 100, 60}, {6059, 100, 61}, {0, 1, 1}, {1, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    SetTally(c.total, {0, 0, 0});
    Open(true);
    // Exactly the slide-in and no frame more, so the first frame of the loop is the first of the
    // count.
    Frame(kSlideInFrames);
    ASSERT_EQ(Screen::seq, Seq::COUNT_UP);
    int frames = 0;
    while (Screen::seq == Seq::COUNT_UP && frames < 100) {
      Frame();
      // A count that takes a single frame is already cut to the total, so a total of 0 would show
      // 0 here and not the step of 1.
      if (++frames == 1 && c.frames > 1) {
        EXPECT_EQ(Screen::val_total, c.step);
      }
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(Screen::seq, Seq::NEXT_WEAPON);
    EXPECT_EQ(Screen::val_total, c.total);
  }
  // Looks at the last case, whose total was 1, to see that the final value is also drawn.
  EXPECT_EQ(Digits(Screen::total_spr), "0 0 0 0 0 0 1");
}

TEST_F(ResultScreenTest, AnEightDigitTotalIsDrawnAsTheLargestSevenDigitOne) {
  // A full score with every ship whole at the hardest difficulty: 9999999 + 15 x 200.
  SetTally(9999999, {5, 5, 5});
  GameManager::SetGameLevel(Level::VERY_HARD);
  Open(true);
  ASSERT_GT(FramesUntil(Seq::NEXT_WEAPON), 0);
  // The full sum is kept, 9999999 + 3000; only the drawing is held to seven digits.
  EXPECT_EQ(Screen::val_total, 10002999);
  EXPECT_EQ(Digits(Screen::total_spr), "9 9 9 9 9 9 9");
  // Without the limit the leading place would come out as 10 and ask for a picture beyond the
  // single digits.
  for (const SpriteRef& digit : Screen::total_spr)
    EXPECT_NE(Screen::m_atlas->GetSprite(Picture(digit)), nullptr) << Picture(digit);
}

// ------------------------------------------------------------------------------------ news

TEST_F(ResultScreenTest, WithoutNewsTheButtonsAnswerRightAfterTheCount) {
  SetTally(30, {0, 0, 0});
  Open(true);
  ASSERT_GT(FramesUntil(Seq::NEXT_WEAPON), 0);
  // With no news the step that looks for the next weapon lasts one frame and opens nothing.
  Frame();
  EXPECT_EQ(Screen::seq, Seq::BUTTONS);
  EXPECT_FALSE(Screen::dialog_active_flg);
  EXPECT_TRUE(log.Contains("check_weapon_open_message 0"));
}

TEST_F(ResultScreenTest, EachWeaponNewsOpensItsDialogInTurnWithTheDelaysBetween) {
  // Bits 2 and 5 give 4 + 32 = 36, the number found in the log lines and the saved record below.
  SetNews((1 << 2) | (1 << 5));
  Open(true);
  ASSERT_GT(FramesUntil(Seq::NEXT_WEAPON), 0);
  EXPECT_TRUE(log.Contains("check_weapon_open_message 36"));
  // The news moves from pending to shown when the count ends, before the first dialog opens.
  // Leaving the game during the dialogs therefore does not bring them back.
  EXPECT_EQ(PlayerData::GetInstance()->Get(Key::OPEN_EVENT_DATA), 0);
  EXPECT_EQ(PlayerData::GetInstance()->Get(Key::OPEN_EVENT_DATA_FINISHED), 36);

  const int selects = Plays(game::MySound::SE_SELECT);
  Frame();
  EXPECT_EQ(Screen::seq, Seq::WEAPON_DIALOG);
  EXPECT_TRUE(log.Contains("open_weapon_flg 36"));
  // The lowest bit goes first, so 2 is shown before 5.
  EXPECT_EQ(Picture(Screen::dialog_parts_spr[3]), "mess_weapon_2");
  EXPECT_EQ(Plays(game::MySound::SE_SELECT), selects + 1);
  for (const SpriteRef& part : Screen::dialog_parts_spr) EXPECT_TRUE(Shown(part));
  // The next button's collider is switched off while a dialog is up, so a touch cannot start the
  // slide-out beneath it.
  EXPECT_FALSE(Screen::button_spr[4].Get()->GetComponent<engine::Collider>()->enabled()) << "the button waits";

  // The back button closes it; 60 frames without input, one to close, 10 more, then the next.
  const std::optional<engine::Vector2> back = testsupport::ScreenPointOf(Screen::BACK_BUTTON_NAME, Screen::CAMERA_NAME);
  ASSERT_TRUE(back.has_value());
  // Queued directly instead of through Tap, so that one frame can be run and the delay read before
  // it starts to fall.
  testsupport::QueueTapAt(*back);
  Frame();
  EXPECT_FALSE(Screen::dialog_active_flg);
  EXPECT_EQ(Plays(game::MySound::SE_SELECT), selects + 2);
  EXPECT_TRUE(Screen::button_spr[4].Get()->GetComponent<engine::Collider>()->enabled());
  EXPECT_FALSE(Shown(Screen::dialog_parts_spr[0]));
  // The full 60, as no frame has passed since the closing; after Tap it would be 59.
  EXPECT_EQ(Screen::delay, 60);
  // These frames bring the delay down to 0 without leaving the step. The change comes in the frame
  // after, and the shorter delay of 10 below works the same way.
  Frame(60);
  EXPECT_EQ(Screen::seq, Seq::WEAPON_DIALOG);
  Frame();
  EXPECT_EQ(Screen::seq, Seq::NEXT_WEAPON);
  EXPECT_EQ(Screen::delay, 10);
  Frame(10);
  EXPECT_EQ(Screen::seq, Seq::NEXT_WEAPON);
  Frame();
  EXPECT_EQ(Screen::seq, Seq::WEAPON_DIALOG);
  EXPECT_EQ(Picture(Screen::dialog_parts_spr[3]), "mess_weapon_5");

  ASSERT_TRUE(Tap(Screen::BACK_BUTTON_NAME));
  // Tap has used one frame of the 60 with its release, leaving 59. Then come one to leave the
  // dialog, 10 of pause and one to find no further weapon: 71.
  EXPECT_EQ(FramesUntil(Seq::BUTTONS), 59 + 1 + 10 + 1);
  // A weapon's bit is taken out as its dialog is shown, so an empty mask is what sends the screen
  // on to the buttons.
  EXPECT_EQ(Screen::open_weapon_flg, 0);
}

TEST_F(ResultScreenTest, OtherNewsIsMarkedShownWithoutADialog) {
  // Bits from 9 upwards are stages and events. They lie above the weapon bits 0 to 8 and have no
  // message picture.
  const int stageAndEvents = (1 << 9) | (1 << 15) | (1 << 19);
  // Bit 4 is a weapon that is pending and yet already shown, so it must not open a second time;
  // bit 20 lies outside the known news.
  SetNews(stageAndEvents | (1 << 20) | (1 << 4), 1 << 4);
  Open(true);
  ASSERT_GT(FramesUntil(Seq::NEXT_WEAPON), 0);
  EXPECT_EQ(Screen::open_weapon_flg, 0) << "weapon bit 4 was shown before";
  // The highest new bit, kept even though it opens no dialog. The share text is chosen from it.
  EXPECT_EQ(Screen::open_weapon, 19);
  Frame();
  EXPECT_EQ(Screen::seq, Seq::BUTTONS);
  EXPECT_FALSE(Screen::dialog_active_flg);
  // Written to the file: bit 20 is not news and is dropped.
  PlayerData::Reset();
  EXPECT_EQ(PlayerData::GetInstance()->Get(Key::OPEN_EVENT_DATA), 0);
  // Bit 4 remains from the earlier record: new bits are added to it, not written over it.
  EXPECT_EQ(PlayerData::GetInstance()->Get(Key::OPEN_EVENT_DATA_FINISHED), stageAndEvents | (1 << 4));
}

// ------------------------------------------------------------------------------------ buttons

TEST_F(ResultScreenTest, TheNextButtonSlidesTheScreenOutAndHidesTheTally) {
  OpenToButtons(true);
  // The screen has no time limit; only a tap moves it on.
  Frame(5);
  EXPECT_EQ(Screen::seq, Seq::BUTTONS) << "the screen waits for the button";
  ASSERT_TRUE(Tap(Screen::NEXT_BUTTON_NAME));
  EXPECT_EQ(Screen::seq, Seq::SLIDE_OUT);
  int frames = 1;  // the release frame slid already
  while (!Screen::exit_result() && frames < 100) {
    // Ends when exit_result reports the slide as over: 16 frames reach 960 and the 17th 1020, past
    // 1000. The limit of 100 stops a screen that does not move.
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, kSlideOutFrames);
  for (const auto* row : {&Screen::score_spr, &Screen::total_spr})
    for (const SpriteRef& digit : *row) EXPECT_FALSE(Shown(digit));
  for (const SpriteRef& plate : Screen::plate_spr) EXPECT_FALSE(Shown(plate));
  EXPECT_FALSE(Shown(Screen::button_spr[4]));
  // One more world step, without the screen's update, before the title's reference is looked at.
  Step();
  EXPECT_FALSE(Screen::title_spr) << "the title goes with the screen";
}

TEST_F(ResultScreenTest, AFingerRestingOnTheNextButtonTriggersItAtOnce) {
  Open(false);
  ASSERT_GT(FramesUntil(Seq::COUNT_UP), 0);
  // The touch starts during the count, when the screen does not react to it, and is not lifted. It
  // has to be still in force when the button step begins.
  FingerDownOn(Screen::NEXT_BUTTON_NAME);
  ASSERT_GT(FramesUntil(Seq::NEXT_WEAPON), 0);
  Frame();
  ASSERT_EQ(Screen::seq, Seq::BUTTONS);
  // The button step looks for the held finger in its first frame of its own; the frame before only
  // entered the step.
  Frame();
  EXPECT_EQ(Screen::seq, Seq::SLIDE_OUT);
}

TEST_F(ResultScreenTest, TheCatalogueAndRankingSlotsAnswerOnceTheyCanBeTapped) {
  // The slots have no picture or collider in the game; here they get both, to reach their steps.
  OpenToButtons(true);
  MakeTappable(Screen::BUTTON_TYPE::TAVRIN_GAMES, -300);
  MakeTappable(Screen::BUTTON_TYPE::GAMECENTER, -380);

  // No address set: nothing opens.
  const int selects = Plays(game::MySound::SE_SELECT);
  // No address is set, yet the tap counts as taken: the sound plays and the delay runs, so the
  // player hears an answer.
  ASSERT_TRUE(Tap("button_spr3"));
  EXPECT_TRUE(openedUrls.empty());
  EXPECT_EQ(Plays(game::MySound::SE_SELECT), selects + 1);
  EXPECT_EQ(Screen::delay, 59) << "60 frames from the tap, one gone with the release";
  // Uses up the delay of 59, without which the next tap would be ignored.
  Frame(60);

  // Set while the screen is open: the address is read when the button is tapped, not at init.
  engine::Settings::Set("catalogue_url", "https://catalogue.test/games");
  ASSERT_TRUE(Tap("button_spr3"));
  EXPECT_EQ(openedUrls, (std::vector<std::string>{"https://catalogue.test/games"}));
  EXPECT_EQ(Screen::seq, Seq::BUTTONS);
  Frame(60);

  ASSERT_TRUE(Tap("button_spr2"));
  EXPECT_EQ(Screen::seq, Seq::BUTTONS) << "the ranking page does not end the screen";
  // Unlike the catalogue, this button starts no delay.
  EXPECT_EQ(Screen::delay, 0);
}

TEST_F(ResultScreenTest, ATapDuringTheDelayIsIgnored) {
  OpenToButtons(true);
  // Set by hand, larger than the two frames of a tap, so both press and release fall within it.
  // The tap is dropped, not kept for later.
  Screen::delay = 5;
  ASSERT_TRUE(Tap(Screen::NEXT_BUTTON_NAME));
  EXPECT_EQ(Screen::seq, Seq::BUTTONS);
  EXPECT_EQ(Screen::delay, 3);
}

// ------------------------------------------------------------------------------------ share text

TEST_F(ResultScreenTest, TheShareTextFollowsWhatTheStageAchieved) {
  // The record fields are what the player had before the stage. Together with the score of 4000
  // used throughout, totalExpNow and news describe what was reached in it.
  struct Case {
    const char* name;
    bool cleared;
    int recordHighscore;
    int recordTotalExp;
    int totalExpNow;
    int news;
    int level;
    const char* message;
    const char* logLine;  // empty: none of the share lines
  };
  // Extra stages open at 2500, 5000 and 10000 experience, and a total that rests on a bound
  // counts, as the 2500 row shows. The weapon rows go from 2600 to 4000, which meets no bound, so
  // only the news can decide. A score equal to the high score, 4000 against 4000, sets no record.
  const std::vector<Case> cases = {
      {"lost above the high score", false, 3999, 0, 0, 0, 2, "hoge", "RECORD HIGHSCORE"},
      {"lost at the high score", false, 4000, 0, 0, 0, 5, "hoge", ""},
      {"extra stage 9 opened", true, 0, 2400, 2600, 0, 0, "AMUSEMENT COLONY", ""},
      {"exactly at 2500", true, 0, 2500, 2500, 0, 0, "AMUSEMENT COLONY", ""},
      {"extra stage 10 opened", true, 0, 2600, 5000, 0, 0, "OCEAN COLONY", ""},
      {"extra stage 11 opened", true, 0, 6000, 10000, 0, 0, "MAGMA COLONY", ""},
      {"a weapon opened", true, 0, 2600, 4000, 1 << 3, 1, "ROLLING", "OPEN WARPON ROLLING"},
      {"the last news bit wins", true, 0, 2600, 4000, (1 << 1) | (1 << 8), 1, "BUNNER", "OPEN WARPON BUNNER"},
      {"a stage news is no weapon", true, 0, 2600, 4000, 1 << 9, 3, "hoge", "RECORD NEW STAGE"},
      {"further than ever", true, 0, 0, 0, 0, 3, "hoge", "RECORD NEW STAGE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerData* data = PlayerData::GetInstance();
    data->Set(Key::CONFIG_LEVEL, Level::NORMAL);
    // High scores are kept in neighbouring keys, one per level, so the level is added to the first
    // key.
    data->Set(static_cast<int>(Key::STATUS_0_HISCORE) + Level::NORMAL, c.recordHighscore);
    data->Set(Key::TOTAL_EXP, c.recordTotalExp);
    // Takes the records that the screen compares with later. The old experience must be written
    // before this call and the new one after it, or the two would be equal and no bound would be
    // crossed.
    GameManager::TitleInit();
    data->Set(Key::TOTAL_EXP, c.totalExpNow);
    SetTally(4000, {0, 0, 0});
    // Also clears the shown mask, so news marked by an earlier case cannot hold back this one's.
    SetNews(c.news);
    log.Clear();
    Open(c.cleared);
    ASSERT_GT(FramesUntil(Seq::NEXT_WEAPON), 0);
    EXPECT_EQ(Screen::twiiterfacebook_level, c.level);
    EXPECT_EQ(Screen::twiiterfacebook_message, c.message);
    const std::string line = std::string("TWITTERFACEBOOK MESSAGE ----- ") + c.logLine;
    // Counts the lines as well as matching one, so a second reason reported beside the right one
    // fails the case.
    EXPECT_EQ(log.Count("TWITTERFACEBOOK MESSAGE"), *c.logLine ? 1 : 0);
    if (*c.logLine) {
      EXPECT_TRUE(log.Contains(line)) << line;
    }
  }
}

// ------------------------------------------------------------------------------------ twitter

TEST_F(ResultScreenTest, TheTwitterButtonOpensThePostPageAndStepFourShowsItsAnswer) {
  engine::Settings::Set(game::PostMessage::kDownloadTextSetting, "https://s.example/a <DL URL> https://s.example/b");
  OpenToButtons(true);
  MakeTappable(Screen::BUTTON_TYPE::TWITTER, -300);
  // Written over what the screen chose at the end of the count, so the expected post does not
  // depend on the tally.
  Screen::twiiterfacebook_level = 4;
  Screen::twiiterfacebook_message = "RING";
  // Built with the same message function the game uses, so this checks the page address and the
  // encoding, not the wording. The text has to be encoded because it holds spaces and addresses of
  // its own.
  const std::string page = "https://post.example/intent/tweet?text=" +
                           engine::FormEncode(game::PostMessage::CreateMessage(Screen::twiiterfacebook_level, "RING"));
  struct Case {
    const char* origin;
    std::vector<std::string> opened;
    const char* dialog;
    bool buttonOff;
  };
  // No origin first: the failure leaves the button on, so the second tap shares.
  const Case cases[] = {
      {"", {}, "twitter_failed", false},
      {"https://post.example", {page}, "twitter_success", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    // Changed between taps, as the origin is read when the post is made. With an empty one no page
    // opens and the post counts as failed.
    engine::Settings::Set(game::VexoTwitterMan::kWebOriginSetting, c.origin);
    openedUrls.clear();
    log.Clear();
    ASSERT_TRUE(Tap("button_spr0"));
    EXPECT_EQ(openedUrls, c.opened);
    EXPECT_EQ(Screen::seq, Seq::TWITTER_RESULT);
    // Switched off with the tap itself, before the outcome is known, so a second post cannot start
    // during the wait.
    EXPECT_TRUE(Screen::twitter_button_off);
    EXPECT_EQ(Screen::delay, 59) << "60 frames from the tap, one gone with the release";
    Frame(59);
    EXPECT_FALSE(Shown(Screen::dialog_parts_spr[0]));
    Frame();
    EXPECT_EQ(log.Count("pame_result Twitter Result Waiting."), 1);
    // The screen is back at the button step while the answer's dialog is still open, so it is the
    // dialog, not the step, that has to be closed before going on.
    EXPECT_EQ(Screen::seq, Seq::BUTTONS);
    EXPECT_TRUE(Shown(Screen::dialog_parts_spr[0]));
    EXPECT_EQ(Picture(Screen::dialog_parts_spr[3]), c.dialog);
    // A failure switches the button on again for another try; a success leaves it off.
    EXPECT_EQ(Screen::twitter_button_off, c.buttonOff);
    ASSERT_TRUE(Tap(Screen::BACK_BUTTON_NAME));
    // Closing the dialog starts a delay of its own, which has to pass before the next tap is
    // heard.
    Frame(60);
  }
  // Shared once: a further tap on the dimmed button does nothing.
  openedUrls.clear();
  ASSERT_TRUE(Tap("button_spr0"));
  EXPECT_TRUE(openedUrls.empty());
  EXPECT_EQ(Screen::seq, Seq::BUTTONS);
}

// ------------------------------------------------------------------------------------ in the stage

// The stage scene as the game builds it: the HUD up, the equipment tree waiting, the sun lit.
class ResultScreenInPlayTest : public testsupport::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The records of the difficulty in play (NORMAL): stage 1 of the first loop reached before.
    PlayerData* data = PlayerData::GetInstance();
    // Like the high scores, these keys are one per level. Having reached stage 1 before keeps its
    // clearing from counting as a new stage, which would give share level 3 instead of the 4 the
    // test expects.
    data->Set(static_cast<int>(Key::STATUS_0_STAGE) + Level::NORMAL, 1);
    data->Set(static_cast<int>(Key::STATUS_0_LOOP) + Level::NORMAL, 1);
    LoadScene("play");
    // Gives the scene a few frames to build the HUD, whose sprites the test wants to see go.
    Step(3);
  }
};

TEST_F(ResultScreenInPlayTest, TheScreenTakesOverFromTheHudAndTellsOfAWeaponLevelledUp) {
  GameObject* hudPanel = GameObject::Find(Screen::HUD_PANEL_PATH);
  ASSERT_NE(hudPanel, nullptr);
  // An empty panel would make the later check for no children meaningless.
  ASSERT_GT(hudPanel->transform().childCount(), 0) << "the HUD's sprites";
  // Row 3 (weapon id 6) was levelled on the last visit of the equipment screen.
  game::pame_equipment::select_weapon = 3;
  // The level is 3 against a record of 2, and that difference is what counts as levelled up. Both
  // arrays go by weapon id, while the selection goes by row, so 3 and 6 mean the same weapon.
  game::pame_equipment::record_weapon_level[6] = 2;
  game::pame_equipment::weapon_level[6] = 3;

  Screen::init(true);
  Step();
  EXPECT_EQ(hudPanel->transform().childCount(), 0);
  EXPECT_TRUE(GameObject::FindIncludingInactive("EquipUI")->activeInHierarchy());
  EXPECT_EQ(&Screen::Panel_Object.Get()->transform(), &GameObject::Find("EquipUI/EquipCamera/EquipPanel")->transform());
  EXPECT_EQ(GameObject::Find(Screen::LIGHT_NAME)->GetComponent<engine::Light>()->color,
            engine::Color(0.2f, 0.2f, 0.2f, 1.0f));

  // This fixture has no Frame helper, so the same order of world step and screen update is kept by
  // hand. The limit of 200 ends the loop if the buttons are not reached, and the next assert
  // reports it.
  for (int frame = 0; frame < 200 && Screen::seq != Seq::BUTTONS; ++frame) {
    Step();
    Screen::update();
  }
  ASSERT_EQ(Screen::seq, Seq::BUTTONS);
  EXPECT_EQ(Screen::twiiterfacebook_level, 4);
  // The name found for row 3 is the one news bit 3 gives, so rows and weapon news share their
  // numbering.
  EXPECT_EQ(Screen::twiiterfacebook_message, "ROLLING");
  EXPECT_TRUE(log.Contains("TWITTERFACEBOOK MESSAGE ----- RECORD LEVELUP WEAPON ROLLING"));

  // The tap goes through the camera of the tree as the scene built it, which shows that the button
  // can be reached with the HUD's tree present as well.
  ASSERT_TRUE(testsupport::TapOn(
      Screen::NEXT_BUTTON_NAME,
      [this](int frames) {
        for (int i = 0; i < frames; ++i) {
          Step();
          Screen::update();
        }
      },
      0, Screen::CAMERA_NAME));
  EXPECT_EQ(Screen::seq, Seq::SLIDE_OUT) << "the equipment tree's camera finds the button";
}

// ------------------------------------------------------------------------------------ facebook

TEST_F(ResultScreenTest, TheFacebookButtonAsksForTheShareDialogAndStepFiveShowsItsAnswer) {
  OpenToButtons(true);
  // The slot has no picture or collider in the game; here it gets both, to reach its step.
  MakeTappable(Screen::BUTTON_TYPE::FACEBOOK, -300);
  struct Case {
    engine::PluginOutcome share;
    const char* dialog;
    bool buttonOff;
  };
  // A failure first: it leaves the button on, so the second tap shares again.
  const Case cases[] = {
      {engine::PluginOutcome::Failure, "facebook_failed", false},
      {engine::PluginOutcome::Success, "facebook_success", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    engine::FacebookStandIn& plugin = engine::FacebookStandIn::InstallNew();
    plugin.SetSessionValid(true);
    plugin.script().Queue(engine::FacebookStandIn::kShareDialog, {c.share, 3});
    log.Clear();
    ASSERT_TRUE(Tap("button_spr1"));
    EXPECT_EQ(Screen::seq, Seq::FACEBOOK_RESULT);
    EXPECT_TRUE(Screen::facebook_button_off);
    Frame(59);
    EXPECT_EQ(Screen::seq, Seq::FACEBOOK_RESULT) << "the answer is looked at after the delay";
    // Exactly one frame after the delay of 59 has run out. The answer was there already, so
    // nothing more is waited for.
    EXPECT_EQ(FramesUntil(Seq::BUTTONS, 30), 1) << "the share was answered during the delay";
    EXPECT_TRUE(log.Contains("pame_result Facebook Result Waiting."));
    // A single entry proves that the tap asked for one dialog and that the held press did not ask
    // again.
    EXPECT_EQ(plugin.script().CallLog(), std::vector<std::string>{"ShowShareDialog"});
    EXPECT_TRUE(Screen::dialog_active_flg);
    EXPECT_EQ(Picture(Screen::dialog_parts_spr[3]), c.dialog);
    EXPECT_EQ(Screen::facebook_button_off, c.buttonOff);
    ASSERT_TRUE(Tap(Screen::BACK_BUTTON_NAME));
    Frame(60);
  }
  // Shared once: the button takes no second share.
  ASSERT_TRUE(Tap("button_spr1"));
  // Had the share started, the step would be FACEBOOK_RESULT, as it was after the earlier taps.
  EXPECT_EQ(Screen::seq, Seq::BUTTONS);
}

TEST_F(ResultScreenTest, StepFiveWaitsWhileTheShareRuns) {
  OpenToButtons(true);
  engine::FacebookStandIn& plugin = engine::FacebookStandIn::InstallNew();
  plugin.SetSessionValid(true);
  // The request is taken but gets no answer, which stands for a share dialog the player leaves
  // open.
  plugin.script().Queue(engine::FacebookStandIn::kShareDialog, {engine::PluginOutcome::NoAnswer, 0});
  MakeTappable(Screen::BUTTON_TYPE::FACEBOOK, -300);
  ASSERT_TRUE(Tap("button_spr1"));
  // Far beyond the 60 frames of delay, so it is the missing answer that holds the screen here, and
  // no failure is reported in its place.
  Frame(200);
  EXPECT_EQ(Screen::seq, Seq::FACEBOOK_RESULT);
  EXPECT_FALSE(Screen::dialog_active_flg);
}

}  // namespace
