/*
 * Checks the in-game HUD: where its sprites sit, which groups show, how taps become button
 * presses, how counters and bars draw, how the EXP popup fades, and what remains after the UI tree
 * is gone. The HUD is driven through static functions, and results are read back from sprites
 * found by name. Its state is static too, so a test that needs other settings rebuilds it through
 * BuildHud. Tap tests first run one HUD update, because the pause menu stays up from init until
 * then, and a tap needs one step for the finger down and another for its release.
 */
#include "tests/game/screens/pame_interfaceTest.h"

#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "game/core/GameManager.h"
#include "game/screens/PAMEUtilScalableUIRoot.h"

namespace hudtest {
namespace {

// The test screen in pixels. Expected rectangles are given as left, top, width and height with y
// counted from the bottom, so kH - 4 is four pixels below the top edge.
constexpr float kW = 540, kH = 960;

// ------------------------------------------------------------------------------------ UI tree

using UiRootTest = HudFixture;

TEST_F(UiRootTest, TheTreeHasItsCameraAnchorsAndPanelsInDrawingOrder) {
  GameObject* rootObject = GameObject::Find("UI Root (2D)");
  ASSERT_NE(rootObject, nullptr);
  EXPECT_NE(rootObject->GetComponent<engine::UIRoot>(), nullptr);
  EXPECT_NE(rootObject->GetComponent<game::PAMEUtilScalableUIRoot>(), nullptr);

  GameObject* cameraObject = GameObject::Find("Camera");
  ASSERT_NE(cameraObject, nullptr);
  EXPECT_EQ(cameraObject->transform().parent(), &rootObject->transform());
  EXPECT_EQ(cameraObject->layer, engine::LayerMask::NameToLayer("GUI"));
  auto* camera = cameraObject->GetComponent<engine::Camera>();
  ASSERT_NE(camera, nullptr);
  EXPECT_NE(cameraObject->GetComponent<engine::UICamera>(), nullptr);
  EXPECT_TRUE(camera->orthographic);
  // The UI camera draws the GUI layer and nothing else; a sprite on another layer would not appear
  // through it.
  EXPECT_EQ(camera->cullingMask, static_cast<uint32_t>(engine::LayerMask::GetMask("GUI")));
  EXPECT_GT(camera->depth, 0.0f) << "over the play camera";

  // The empty suffix is the centre anchor and panel. Depth falls from the centre, 1, through the
  // corners, 0, and the sides, -1, to the top strip, -2; changing one changes what covers what
  // where panels overlap.
  const std::pair<const char*, int> panels[] = {{"", 1},    {"_TL", 0}, {"_TR", 0}, {"_BL", 0},
                                                {"_BR", 0}, {"_R", -1}, {"_L", -1}, {"_TOP", -2}};
  for (const auto& [suffix, depth] : panels) {
    SCOPED_TRACE(suffix);
    GameObject* anchor = GameObject::Find(std::string("Anchor") + suffix);
    GameObject* panel = GameObject::Find(std::string("Panel") + suffix);
    ASSERT_NE(anchor, nullptr);
    ASSERT_NE(panel, nullptr);
    // The chain is camera, anchor, panel: the anchor gives the edge or corner, and sprites on the
    // panel are placed relative to it.
    EXPECT_EQ(anchor->transform().parent(), &cameraObject->transform());
    EXPECT_EQ(panel->transform().parent(), &anchor->transform());
    EXPECT_NE(anchor->GetComponent<engine::UIAnchor>(), nullptr);
    ASSERT_NE(panel->GetComponent<engine::UIPanel>(), nullptr);
    EXPECT_EQ(panel->GetComponent<engine::UIPanel>()->depth, depth);
  }
}

TEST_F(UiRootTest, OneUnitIsOnePixelAndTheTreeKeepsClearOfThePlayField) {
  Step(3);  // the height rule runs every frame
  // An active height equal to the screen's 960 pixels is what makes one unit one pixel; the
  // rectangles in the layout tests rest on it.
  EXPECT_EQ(GameObject::Find("UI Root (2D)")->GetComponent<engine::UIRoot>()->activeHeight(), 960);
  // The score plate's corner sits 10 pixels in and 4 down from the top-left corner.
  ExpectRect(ScreenRect("plate_score_spr"), 10, kH - 4, 86, 56);
  // Taps are sphere queries that ignore layers: nothing of the UI may lie near the field.
  EXPECT_GE(std::abs(GameObject::Find("Camera")->transform().position().y), 100.0f);
}

// ------------------------------------------------------------------------------------ layout

using HudLayoutTest = HudFixture;

TEST_F(HudLayoutTest, ButtonsAndTheirBandSitOnTheEdgeTheSettingsAsk) {
  struct Case {
    bool right;
    float buttonLeft;  // the 80-pixel column's left edge
  } cases[] = {{false, 0}, {true, kW - 80}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.right ? "right" : "left");
    // The position bit is added to the default settings, so the two builds differ only in the side
    // the buttons are on.
    BuildHud(game::PlayerData::CONFIG_DEFAULT_PARAM | (c.right ? game::PlayerData::CONFIG_PAD_POSITION_MASK : 0));
    // Top to bottom: formation, union, charge, bomb, pause, each 0.8 of its 100 x 90 picture.
    const std::pair<const char*, float> column[] = {{HUD::BUTTON_FORMATION, 0},
                                                    {HUD::BUTTON_COMB, 74},
                                                    {HUD::BUTTON_CHARGE, 148},
                                                    {HUD::BUTTON_BOM, 222},
                                                    {HUD::BUTTON_PAUSE, 296}};
    for (const auto& [name, below] : column) {
      SCOPED_TRACE(name);
      // A button's centre is below pixels under the screen's middle, and its top is half of 72
      // higher. For the bomb that is 480 - 222 + 36 = 294. Steps of 74 leave 2 pixels between
      // neighbours.
      ExpectRect(ScreenRect(name), c.buttonLeft, kH / 2 - below + 36, 80, 72);
    }
    // The band: 0.75 of its width, 634 high, its outer edge 20 pixels past the screen's edge and
    // mirrored on the right so its light line faces the play field.
    GameObject* band = GameObject::Find("base_bottom_spr");
    ASSERT_NE(band, nullptr);
    // Mirroring is done with a negative x scale, yet the measured rectangle must still have a
    // positive width of 120 on both sides.
    EXPECT_EQ(band->transform().localScale().x < 0, c.right);
    const engine::Rect r = ScreenRect("base_bottom_spr");
    EXPECT_NEAR(r.width, 120, 0.01f);
    EXPECT_NEAR(r.height, 634, 0.01f);
    EXPECT_NEAR(c.right ? kW - r.xMax() : r.x, 0, 0.01f);
    // The centre is 150 under the screen's middle, at 330, and half the height is 317, so the top
    // is at 647.
    EXPECT_NEAR(r.yMax(), kH / 2 - 150 + 317, 0.01f);
  }
}

TEST_F(HudLayoutTest, CountersPlatesAndBarsSitWhereTheLayoutPutsThem) {
  // The numbers follow from the spacing: score digits are 20 wide, so digit 6 starts at 100 + 6 *
  // 20 = 220; bomb icons go leftwards in steps of 32; base_top_spr is 640 wide on a 540 screen and
  // hangs over by 50 on either side. The two message buttons leave 40 pixels on each side of the
  // centre line.
  struct Case {
    const char* name;
    float left, top, width, height;
  } cases[] = {
      {"score_spr0", 100, kH - 4, 20, 28},
      {"score_spr6", 220, kH - 4, 20, 28},
      {"exp_spr0", 100, kH - 36, 20, 28},
      {"base_top_spr", (kW - 640) / 2, kH, 640, 104},
      {"plane_shied_spr", kW - 150 - 74, kH - 4, 74, 56},
      {"plate_charge_spr", kW - 10 - 214, kH - 60, 214, 16},
      {"icon_bom0", kW - 6 - 28, kH - 100, 28, 28},
      {"icon_bom2", kW - 70 - 28, kH - 100, 28, 28},
      {"time_base_spr", 0, kH - 66, 76, 32},
      {"time_score_spr2", 164, kH - 66, 30, 32},
      // Bars start 137 pixels left of the right edge; full is 127 wide.
      {"gauge_b_spr", kW - 137, kH - 14 + 6, 127, 12},
      {"gauge_c_spr", kW - 137, kH - 68 + 6, 127, 12},
      // The pause menu, centred: title on top, resume at the bottom.
      {"pause_title_spr", kW / 2 - 133, kH / 2 + 200, 266, 90},
      {"pause_restart_spr", kW / 2 - 133, kH / 2 + 90, 266, 90},
      {"pause_resume_spr", kW / 2 - 133, kH / 2 - 30, 266, 90},
      {"message_window4", kW / 2 - 160, kH / 2 - 30, 120, 64},
      {"message_window5", kW / 2 + 40, kH / 2 - 30, 120, 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRect(ScreenRect(c.name), c.left, c.top, c.width, c.height);
  }
}

TEST_F(HudLayoutTest, GroupsShowAndHideTheirSprites) {
  HUD::infomation_disp(Mode::INFO_ALL, true);
  for (const char* name : {"score_spr3", "exp_spr3", "plate_score_spr", "base_top_spr", "gauge_g_spr",
                           "time_score_spr1", "icon_bom1", HUD::BUTTON_BOM, HUD::BUTTON_PAUSE})
    EXPECT_TRUE(Active(name)) << name;

  // One sprite stands for its whole group. The loop hides and shows it, and checks that the
  // reported state follows the sprite both ways.
  const std::pair<int, const char*> groups[] = {
      {Mode::INFO_SCORE, "exp_spr6"},
      {Mode::INFO_CHARGE, "gauge_c_spr"},
      {Mode::INFO_BUTTON_C, HUD::BUTTON_COMB},
      {Mode::INFO_BUTTON_F, HUD::BUTTON_FORMATION},
      {Mode::INFO_BUTTON_P, HUD::BUTTON_PAUSE},
      {Mode::INFO_BUTTON_B, HUD::BUTTON_BOM},
      {Mode::INFO_BUTTON_CHARGE, HUD::BUTTON_CHARGE},
      {Mode::INFO_TIME, "time_apostrophe_spr"},
      {Mode::INFO_PAUSE, "pause_title_spr"},
      {Mode::INFO_BOM, "icon_bom2"},
  };
  for (const auto& [mode, member] : groups) {
    SCOPED_TRACE(mode);
    HUD::infomation_disp(mode, false);
    EXPECT_FALSE(Active(member));
    EXPECT_FALSE(HUD::is_infomation_disp(mode));
    HUD::infomation_disp(mode, true);
    EXPECT_TRUE(Active(member));
    EXPECT_TRUE(HUD::is_infomation_disp(mode));
  }
  EXPECT_TRUE(Active("score_spr0")) << "one group leaves the others alone";

  // INFO_MAX and -1 lie just outside the valid modes; each must be refused with one log line.
  HUD::infomation_disp(Mode::INFO_MAX, true);
  HUD::infomation_disp(-1, false);
  EXPECT_EQ(log.Count("no HUD group"), 2);
}

TEST_F(HudLayoutTest, WithButtonDisplayOffOnlyTheBombGroupBringsItsButton) {
  // Clears only the button display bit and leaves the other default settings as they are.
  BuildHud(game::PlayerData::CONFIG_DEFAULT_PARAM & ~game::PlayerData::CONFIG_BUTTON_DISP_MASK);
  HUD::infomation_disp(Mode::INFO_ALL, true);
  for (const char* name : {HUD::BUTTON_FORMATION, HUD::BUTTON_COMB, HUD::BUTTON_CHARGE, HUD::BUTTON_PAUSE})
    EXPECT_FALSE(Active(name)) << name;
  EXPECT_TRUE(Active(HUD::BUTTON_BOM));
  EXPECT_TRUE(Active("icon_bom0"));

  HUD::infomation_disp(Mode::INFO_BUTTON_C, true);
  EXPECT_FALSE(Active(HUD::BUTTON_COMB));
  // The bomb icons are hidden first, because showing them is what brings the bomb button. With
  // them off, asking for the button's own group must not show it; turning the icons on again does.
  HUD::infomation_disp(Mode::INFO_BOM, false);
  HUD::infomation_disp(Mode::INFO_BUTTON_B, true);
  EXPECT_FALSE(Active(HUD::BUTTON_BOM));
  HUD::infomation_disp(Mode::INFO_BOM, true);
  EXPECT_TRUE(Active(HUD::BUTTON_BOM));
}

TEST_F(HudLayoutTest, InitShowsThePauseMenuUntilTheFirstUpdateAndHidesTheRest) {
  // No update has run yet, so this is the state init leaves behind. The menu goes with the first
  // update even though nobody closed it.
  EXPECT_TRUE(Active("pause_resume_spr"));
  EXPECT_FALSE(Active("time_base_spr"));
  EXPECT_FALSE(Active("telop_spr"));
  EXPECT_FALSE(Active("message_window_base"));
  EXPECT_FALSE(Active("exp_score_spr_0_7"));
  HUD::update();
  EXPECT_FALSE(Active("pause_resume_spr"));
  EXPECT_FALSE(HUD::is_pause());
}

TEST_F(HudLayoutTest, EnglishPlayersGetTheEnglishPicture) {
  auto english = engine::Resources::Load<engine::Material>(HUD::ATLAS_MATERIAL_EN);
  ASSERT_NE(english, nullptr);
  // Compares materials by name, and treats a missing atlas or material as not English.
  const auto isEnglish = [&](const std::shared_ptr<engine::UIAtlas>& atlas) {
    return atlas && atlas->spriteMaterial() && atlas->spriteMaterial()->name == english->name;
  };
  // Only Japanese gets the other picture; a language that is neither falls back to English.
  for (auto [language, wantEnglish] :
       {std::pair{engine::SystemLanguage::Japanese, false}, std::pair{engine::SystemLanguage::English, true},
        std::pair{engine::SystemLanguage::Other, true}}) {
    SCOPED_TRACE(wantEnglish);
    // Set before BuildHud so that the sprites are made under the chosen language.
    engine::Platform::OverrideLanguage(language);
    BuildHud(game::PlayerData::CONFIG_DEFAULT_PARAM);
    // Both the HUD's own sprites and those made through the toolkit carry words.
    EXPECT_EQ(isEnglish(Sprite("telop_spr")->atlas()), wantEnglish);
    EXPECT_EQ(isEnglish(Sprite("plane_shied_spr")->atlas()), wantEnglish);
  }
  // The override would otherwise carry over into later tests. The loop uses only EXPECT, so a
  // failed check does not skip this line.
  engine::Platform::ClearLanguageOverride();
}

// ------------------------------------------------------------------------------------ taps

class HudTapTest : public HudFixture {
 protected:
  // The base SetUp comes first because it builds the HUD that the following calls act on.
  void SetUp() override {
    HudFixture::SetUp();
    HUD::update();  // the pause menu goes
    HUD::infomation_disp(Mode::INFO_ALL, true);
    Step();
  }
  // The button the player controller would see this frame.
  static std::string Pressed() {
    // The ray check works out this frame's press and the queries after it only read the result, so
    // it has to run first. If several were set, the first in this order would be returned; an
    // empty string means no press.
    HUD::press_button_RayCheck();
    if (HUD::press_button_c()) return HUD::BUTTON_COMB;
    if (HUD::press_button_f()) return HUD::BUTTON_FORMATION;
    if (HUD::press_button_b()) return HUD::BUTTON_BOM;
    if (HUD::press_button_charge()) return HUD::BUTTON_CHARGE;
    if (HUD::press_button_p()) return HUD::BUTTON_PAUSE;
    return "";
  }
};

TEST_F(HudTapTest, EachButtonAnswersOnTheFrameTheFingerLifts) {
  // The pause button is left out because its press also opens the menu; it has its own test.
  for (const char* name : {HUD::BUTTON_FORMATION, HUD::BUTTON_COMB, HUD::BUTTON_CHARGE, HUD::BUTTON_BOM}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(testsupport::QueueTapOn(name));
    Step();
    EXPECT_EQ(Pressed(), "") << "the finger is only down";
    Step();
    EXPECT_EQ(Pressed(), name);
    Step();
    EXPECT_EQ(Pressed(), "") << "one tap, one press";
  }
}

TEST_F(HudTapTest, ASecondFingerPressesWhileTheFirstSteers) {
  // Finger 0 goes down and is never lifted, so any press reported here has to come from finger 1.
  engine::Input::QueueFingerDown(0, kW / 2, 300);
  Step();
  EXPECT_EQ(Pressed(), "");
  ASSERT_TRUE(testsupport::QueueTapOn(HUD::BUTTON_CHARGE, 1));
  Step();
  EXPECT_EQ(Pressed(), "");
  Step();
  EXPECT_EQ(Pressed(), HUD::BUTTON_CHARGE);
  Step();
  EXPECT_EQ(Pressed(), "");
}

TEST_F(HudTapTest, AHiddenButtonCannotBeTapped) {
  HUD::infomation_disp(Mode::INFO_BUTTON_C, false);
  // The helper still finds a hidden sprite and taps its place, so the ASSERT holds; it is the HUD
  // that must ignore the tap.
  ASSERT_TRUE(testsupport::TapOn(HUD::BUTTON_COMB, [this](int n) { Step(n); }));
  EXPECT_EQ(Pressed(), "");
  HUD::infomation_disp(Mode::INFO_BUTTON_C, true);
  ASSERT_TRUE(testsupport::TapOn(HUD::BUTTON_COMB, [this](int n) { Step(n); }));
  EXPECT_EQ(Pressed(), HUD::BUTTON_COMB);
}

TEST_F(HudTapTest, ThePauseButtonOpensTheMenuAndAScriptedPressWins) {
  ASSERT_TRUE(testsupport::TapOn(HUD::BUTTON_PAUSE, [this](int n) { Step(n); }));
  EXPECT_EQ(Pressed(), HUD::BUTTON_PAUSE);
  EXPECT_TRUE(HUD::is_pause());
  EXPECT_EQ(HUD::pause_delay, 10);

  // Closes the menu again so that the second half starts from normal play.
  HUD::set_pause(false);
  // The real tap on the charge button is released on the same frame as the scripted press, so both
  // compete and the script has to win.
  ASSERT_TRUE(testsupport::QueueTapOn(HUD::BUTTON_CHARGE));
  Step(2);
  HUD::press_button_script(HUD::BUTTON_COMB);
  EXPECT_EQ(Pressed(), HUD::BUTTON_COMB);
  Step();
  EXPECT_EQ(Pressed(), "") << "a scripted press is used once";
}

TEST_F(HudTapTest, TheTapHelperSaysWhenThereIsNothingToTap) {
  EXPECT_FALSE(testsupport::QueueTapOn("no_such_sprite"));
  EXPECT_FALSE(testsupport::QueueTapOn(HUD::BUTTON_COMB, 0, "NoCamera"));
  // One line for the unknown sprite and one for the unknown camera; both calls return false
  // instead of crashing.
  EXPECT_EQ(log.Count("UiTap: no"), 2);
}

TEST_F(HudTapTest, AReleasedTapIsReportedFromTheScreenCentre) {
  Vector2 at{-1, -1};
  EXPECT_FALSE(HUD::press_button(at));
  // The screen's centre is (270, 480), so (370, 580) is reported as (100, 100).
  testsupport::QueueTapAt({370, 580});
  Step(2);
  ASSERT_TRUE(HUD::press_button(at));
  EXPECT_EQ(at, Vector2(100, 100));
  // Taps on the screen's very edges are not buttons.
  testsupport::QueueTapAt({5, 580});
  Step(2);
  EXPECT_FALSE(HUD::press_button(at));
}

// ------------------------------------------------------------------------------------ counters

using HudCounterTest = HudFixture;

TEST_F(HudCounterTest, TheTimerShowsMinutesAndSecondsUpTo99Minutes59) {
  // 125 seconds are 2 minutes and 5 seconds, shown as 0 2 0 5. 5999 is 99 * 60 + 59, the largest
  // value that fits; 6000 would need a hundredth minute and a tens digit of 10. Negative times
  // show as zero.
  struct Case {
    int seconds;
    const char* shown;
  } cases[] = {
      {125, "0 2 0 5"},
      {5999, "9 9 5 9"},
      {0, "0 0 0 0"},
      {59, "0 0 5 9"},
      {60, "0 1 0 0"},
      // Beyond the four places: the longest time they hold, never a missing picture.
      {6000, "9 9 5 9"},
      {9999, "9 9 5 9"},
      {123456, "9 9 5 9"},
      {-3, "0 0 0 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    HUD::update_time(c.seconds);
    EXPECT_EQ(Digits("time_score_spr", 4), c.shown);
  }
  // The frame rate borrows the timer's four sprites but shows a plain decimal number, held at
  // 9999.
  HUD::update_fps(12345);
  EXPECT_EQ(Digits("time_score_spr", 4), "9 9 9 9");
  HUD::update_fps(75);
  EXPECT_EQ(Digits("time_score_spr", 4), "0 0 7 5");
  Step(2);
  // The steps before this give the sprites a chance to be drawn, which is when a missing picture
  // would be logged. The text has no closing quote, so it also matches names such as 'time_10'.
  EXPECT_FALSE(log.Contains("'time_1")) << "every picture asked for exists";
}

TEST_F(HudCounterTest, ScoreAndExpDrawSevenPlaces) {
  HUD::update_score(1234567);
  HUD::update_exp(42);
  // Sprite 0 is the leftmost and highest place; unused places show zeros instead of being hidden.
  EXPECT_EQ(Digits("score_spr", 7), "1 2 3 4 5 6 7");
  EXPECT_EQ(Digits("exp_spr", 7), "0 0 0 0 0 4 2");
  EXPECT_EQ(Picture("score_spr0"), "num_1");
}

TEST_F(HudCounterTest, BombIconsFillFromTheLeftAndTheCountIsClamped) {
  struct Case {
    int bombs;
    bool icons[3];  // icon 0 is the rightmost
    int kept;
  } cases[] = {{1, {false, false, true}, 1},  {2, {false, true, true}, 2}, {3, {true, true, true}, 3},
               {0, {false, false, false}, 0}, {7, {true, true, true}, 3},  {-1, {false, false, false}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bombs);
    // The kept count is clamped to 0..3. Since icon 0 is the rightmost, one bomb lights icon 2,
    // two light icons 1 and 2.
    HUD::update_bom_num(c.bombs);
    EXPECT_EQ(HUD::get_bom_num(), c.kept);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Active("icon_bom" + std::to_string(k)), c.icons[k]) << k;
  }
  // Only 7 and -1 are logged; 0 is a normal count.
  EXPECT_EQ(log.Count("bomb count"), 2);
}

// ------------------------------------------------------------------------------------ bars

using HudGaugeTest = HudFixture;

TEST_F(HudGaugeTest, LifeAndChargeBarsGrowRightwardsFromOnePoint) {
  // Life bars are full at 5 and the charge bar at 90, and values outside are clamped. Three lives
  // give 127 * 3 / 5 = 76.2, and a charge of 45 gives 63.5.
  struct Case {
    int gauge, value;
    float width;
  } cases[] = {
      {HUD::GAUGE::BLUE, 5, 127},    {HUD::GAUGE::BLUE, 3, 76.2f},
      {HUD::GAUGE::GREEN, 0, 0},     {HUD::GAUGE::RED, 9, 127},
      {HUD::GAUGE::RED, -2, 0},      {HUD::GAUGE::CHARGE, 100, 127},
      {HUD::GAUGE::CHARGE, 90, 127}, {HUD::GAUGE::CHARGE, 45, 63.5f},
      {HUD::GAUGE::CHARGE, -1, 0},  // no controller to report a charge
  };
  // Indexed by the gauge constant, so the order here has to follow the constants' values.
  const char* bars[] = {"gauge_b_spr", "gauge_r_spr", "gauge_g_spr", "gauge_c_spr"};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gauge << " = " << c.value);
    HUD::set_gauge(c.gauge, c.value);
    GameObject* bar = GameObject::Find(bars[c.gauge]);
    ASSERT_NE(bar, nullptr);
    EXPECT_NEAR(bar->transform().localScale().x, c.width, 0.01f);
    // A bar is placed by its centre, so it has to shift by half its width to keep the left end at
    // -137. At 63.5 wide the centre is at -105.25.
    EXPECT_NEAR(bar->transform().localPosition().x - c.width / 2, -137, 0.01f) << "left end";
  }
  // Gauge numbers on either side of the valid 0..3; the calls only have to return without harm.
  HUD::set_gauge(4, 5);
  HUD::set_gauge(-1, 5);
}

TEST_F(HudGaugeTest, ALastLifePointBlinksElevenFramesWhiteAndNineColoured) {
  // Runs the counter to a multiple of 20 so that the recorded pattern starts at the beginning of a
  // blink. The loop bound stops it if the counter does not move.
  for (int start = 0; start < 20 && HUD::cnt % 20 != 0; ++start) HUD::update();
  std::string pattern;
  for (int frame = 0; frame < 20; ++frame) {
    // The picture is chosen inside set_gauge from the current counter, so the call is repeated
    // before each update. Counter values 0 to 10 within a cycle give white, 11 to 19 the bar's own
    // colour.
    HUD::set_gauge(HUD::GAUGE::RED, 1);
    pattern += Picture("gauge_r_spr") == "gauge_white" ? 'W' : 'r';
    ASSERT_TRUE(Picture("gauge_r_spr") == "gauge_white" || Picture("gauge_r_spr") == "guarge_r");
    HUD::update();
  }
  EXPECT_EQ(pattern, "WWWWWWWWWWWrrrrrrrrr");
  // Two points are enough to end the blink, whatever the counter says.
  HUD::set_gauge(HUD::GAUGE::RED, 2);
  EXPECT_EQ(Picture("gauge_r_spr"), "guarge_r");

  // The blink stands still while the pause menu is open.
  HUD::set_pause(true);
  const int frozen = HUD::cnt;
  HUD::update();
  HUD::update();
  EXPECT_EQ(HUD::cnt, frozen);
}

// ------------------------------------------------------------------------------------ EXP popup

using HudPopupTest = HudFixture;

TEST_F(HudPopupTest, ThePopupStaysOpaqueFiveUpdatesAndGoesAtTheSeventyFifth) {
  HUD::popup_set_exp_disp(3);
  EXPECT_TRUE(Active("exp_score_spr_0_7"));
  EXPECT_EQ(Picture("exp_score_spr_1_7"), "stage_num_3");
  int opaque = 0, gone = -1;
  for (int update = 1; update <= 100 && gone < 0; ++update) {
    HUD::update();
    // Counts updates that leave the popup shown at exactly full alpha; the remaining updates up to
    // the 75th are the fade. The limit of 100 ends the loop if the popup never goes.
    if (Sprite("exp_score_spr_1_7")->alpha() == 1.0f && Active("exp_score_spr_1_7")) ++opaque;
    if (!Active("exp_score_spr_1_7")) gone = update;
  }
  EXPECT_EQ(opaque, 5);
  EXPECT_EQ(gone, 75);
  EXPECT_FALSE(Active("exp_score_spr_0_7"));
}

TEST_F(HudPopupTest, ANewGainRestartsAFadingPopupAndGroupsClearIt) {
  HUD::popup_set_exp_disp(2);
  // Twenty updates are well past the five opaque ones, so the popup is already fading when the new
  // amount arrives.
  for (int i = 0; i < 20; ++i) HUD::update();
  ASSERT_LT(Sprite("exp_score_spr_1_7")->alpha(), 1.0f);
  HUD::popup_set_exp_disp(7);
  EXPECT_EQ(Sprite("exp_score_spr_1_7")->alpha(), 1.0f);
  EXPECT_EQ(Picture("exp_score_spr_1_7"), "stage_num_7");
  // Alpha is still full after one more update, which shows that the opaque time began again and
  // not just the alpha.
  HUD::update();
  EXPECT_EQ(Sprite("exp_score_spr_0_7")->alpha(), 1.0f);

  HUD::infomation_disp(Mode::INFO_ALL, true);
  EXPECT_FALSE(Active("exp_score_spr_1_7")) << "switching everything hides the popup";
  EXPECT_EQ(HUD::exp_disp_alpha, 0.0f);
}

TEST_F(HudPopupTest, AnAmountWithoutAPictureIsLoggedOnceAndDrawsNothing) {
  // With the groups hidden, the popup is what remains to be drawn, so the quads below belong to
  // it.
  HUD::infomation_disp(Mode::INFO_ALL, false);
  HUD::popup_set_exp_disp(12);
  Frame(3);
  // Three frames were drawn with the missing picture, yet it is reported a single time.
  EXPECT_EQ(log.Count("'stage_num_12'"), 1);
  for (const engine::GuiQuad& quad : renderer->lastFrameQuads())
    EXPECT_LT(quad.rect.width, 80.0f) << "only the plus sign";
}

TEST_F(HudPopupTest, EventMissionsShowNoPopup) {
  // Setting an event number puts the game into an event mission, where a gain must not bring up
  // the popup.
  game::GameManager::SetEvent(0);
  HUD::popup_set_exp_disp(3);
  EXPECT_FALSE(Active("exp_score_spr_0_7"));
}

// ------------------------------------------------------------------------------------ lifetime

using HudLifetimeTest = HudFixture;

TEST_F(HudLifetimeTest, CallsAfterTheSceneWentDoNothing) {
  // The HUD's static handles outlive the tree, so each call below meets sprites that no longer
  // exist.
  DestroyImmediate(GameObject::Find("UI Root (2D)"));
  ASSERT_EQ(GameObject::FindIncludingInactive("score_spr0"), nullptr);
  HUD::set_gauge(HUD::GAUGE::BLUE, 1);
  HUD::set_gauge(HUD::GAUGE::CHARGE, 50);
  HUD::update_score(10);
  HUD::update_time(100);
  HUD::update_bom_num(2);
  HUD::popup_set_exp_disp(3);
  for (int mode = 0; mode < Mode::INFO_MAX; ++mode) HUD::infomation_disp(mode, true);
  HUD::set_telop(HUD::TELOP::GAMEOVER);
  HUD::set_telop_stage(3);
  HUD::set_pause(true);
  // Enough updates to let the messages, pause state and popup set above move on while their
  // sprites are gone.
  for (int i = 0; i < 60; ++i) HUD::update();
  HUD::set_telop(HUD::TELOP::CONTINUE);
  for (int i = 0; i < 10; ++i) HUD::update();
  EXPECT_FALSE(HUD::check_touch_button(nullptr));
  Step();
}

TEST_F(HudLifetimeTest, ResetRestoresTheStartOfTheRun) {
  HUD::set_pause(true);
  HUD::set_telop(HUD::TELOP::READY);
  HUD::Reset();
  EXPECT_FLOAT_EQ(HUD::SCREEN_SCALE, 1.3f);
  EXPECT_FLOAT_EQ(HUD::TOUCH_OFFSET_POS, -260.0f);
  EXPECT_TRUE(HUD::button_disp_flg);
  EXPECT_FALSE(HUD::is_pause());
  EXPECT_FALSE(HUD::is_telop());
  // Reset drops the sprite handles and builds nothing; the HUD has to be built again before it can
  // draw.
  EXPECT_FALSE(HUD::score_spr[0]);
  BuildHud(game::PlayerData::CONFIG_DEFAULT_PARAM);
  // Building replaces the starting scale and touch offset with the values for this screen, so 1.3
  // and -260 hold only between Reset and the next build.
  EXPECT_FLOAT_EQ(HUD::SCREEN_SCALE, 1.0f);
  EXPECT_FLOAT_EQ(HUD::TOUCH_OFFSET_POS, -30.0f);
}

}  // namespace
}  // namespace hudtest
