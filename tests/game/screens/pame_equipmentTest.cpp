/*
 * Tests the weapon choice screen, from its row and price tables to the list, its dialogs and the
 * way out. A test seeds the save and then calls Open(), which builds the rows from the play time,
 * EXP and levels stored there. Taps and drags then run through the fixture, and results are read
 * from the screen's static members, sprite names, the log and the save. A row number and a weapon
 * id are different numberings joined by change_weapon_index, and saved levels count from 0 while
 * the pictures count from 1.
 */
#include "tests/game/screens/pame_equipmentTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/render/Light.h"
#include "engine/ui/UIPanel.h"

namespace equiptest {
namespace {

using game::GameManager;

// Rows 0 to 8 reach each id from 0 to 8 once. A result of 0 is therefore ambiguous: it is the
// right answer for row 7 and also the answer for a row out of range.
TEST(EquipListOrder, RowsMapToWeaponIdsAndAnythingElseToZero) {
  const std::vector<std::pair<int, int>> cases = {{0, 5}, {1, 8}, {2, 2}, {3, 6},  {4, 3}, {5, 7},
                                                  {6, 4}, {7, 0}, {8, 1}, {-1, 0}, {9, 0}, {100, 0}};
  for (const auto& [row, id] : cases) EXPECT_EQ(Screen::change_weapon_index(row), id) << "row " << row;
}

// The level is the shown one, counted from 1: level 3 costs 100 * 2 * 2 = 400. Levels below 1 cost
// the same as level 1, and 40 gives 3200, one doubling above level 5.
TEST(EquipPrices, DoubleWithEachLevelAndIgnoreBadLevels) {
  const std::vector<std::pair<int, int>> cases = {{1, 100},  {2, 200}, {3, 400},  {4, 800},
                                                  {5, 1600}, {0, 100}, {-7, 100}, {40, 3200}};
  for (const auto& [level, price] : cases) EXPECT_EQ(Screen::levelup_price(level), price) << "level " << level;
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class EquipScreenTest : public EquipScreenFixture {};

TEST_F(EquipScreenTest, RowsOpenInListOrderByTheTimePlayedOnAllDifficulties) {
  struct Case {
    std::vector<int> minutes;  // slots STATUS_0_HOURS, STATUS_1_HOURS, ...
    int openRows;
  };
  // Every full 30 minutes opens one more row after the first, up to nine: 29 gives 1, 90 gives 1 +
  // 3 = 4, and 239 gives 1 + 7 = 8.
  const std::vector<Case> cases = {{{0}, 1},   {{29}, 1},      {{10, 20}, 2}, {{0, 0, 0, 0, 90}, 4},
                                   {{239}, 8}, {{200, 40}, 9}, {{100000}, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE("minutes " + std::to_string(c.minutes[0]));
    int sum = 0;
    // All five slots are written, with 0 where the case names none, so minutes from the case
    // before cannot add to the sum. The slots' keys follow one another, which lets the index be
    // added to the first key.
    for (int slot = 0; slot < 5; ++slot) {
      const int minutes = slot < static_cast<int>(c.minutes.size()) ? c.minutes[static_cast<size_t>(slot)] : 0;
      Data().Set(Key::STATUS_0_HOURS + slot, minutes);
      sum += minutes;
    }
    // Cleared for each case, or news bits from an earlier one could remain in the value checked
    // below.
    Data().Set(Key::OPEN_EVENT_DATA, 0);
    // Has to exist before Open(), which writes the line being looked for.
    engine::LogRecorder log;
    Open();
    EXPECT_TRUE(log.Contains("Count " + std::to_string(sum) + ":" + std::to_string(c.openRows - 1)));
    int mask = 0, news = 0;
    for (int row = 0; row < Screen::WEAPON_MAX; ++row) {
      const int id = Screen::change_weapon_index(row);
      const bool open = row < c.openRows;
      const auto k = static_cast<size_t>(row);
      EXPECT_EQ(Picture(Screen::plane_weapon_spr[k]), open ? "plane_weapon_" + std::to_string(id) : "plate_closewindow")
          << "row " << row;
      EXPECT_EQ(ColliderOn(Screen::plane_weapon_spr[k]), open) << "row " << row;
      // A closed row has no level sprite at all, rather than a hidden one.
      EXPECT_EQ(static_cast<bool>(Screen::level_spr[k]), open) << "row " << row;
      // The two masks count differently: open weapons by id, news by row. With two rows open they
      // are (1 << 5) + (1 << 8) = 288 and 1 << 1 = 2.
      if (open) mask |= 1 << id;
      if (open && row > 0) news |= 1 << row;
    }
    EXPECT_EQ(Data().Get(Key::OPEN_WEAPON_KIND), mask);
    EXPECT_EQ(Data().Get(Key::OPEN_EVENT_DATA), news) << "a news bit for every row opened after the first";
  }
}

TEST_F(EquipScreenTest, TheShownEXPAndLevelsComeFromTheSave) {
  // Thirty minutes open the second row, which holds weapon 8; without it there would be no second
  // level picture to check.
  SetPlayMinutes(30);
  Data().Set(Key::EXP, 1234567);
  Data().Set(Key::SUB_LEVEL_5, 2);
  Data().Set(Key::SUB_LEVEL_8, 4);
  Open();
  EXPECT_EQ(Digits(Screen::exp_score_spr), "1234567");
  EXPECT_EQ(DigitFont(Screen::exp_score_spr), "num_w_");
  // The saved 2 is shown as 3, and the saved 4 below as 5.
  EXPECT_EQ(Picture(Screen::level_spr[0]), "level_3");
  EXPECT_EQ(Picture(Screen::level_spr[1]), "level_5");
  EXPECT_EQ(GameManager::GetStageNumber(), 1);
  EXPECT_TRUE(Shown(Screen::button_back_spr));
  EXPECT_FALSE(Shown(Screen::dialog_bg_spr));
  EXPECT_FALSE(Shown(Screen::button_yesno_spr[0]));
  EXPECT_EQ(Screen::get_weapon_level(5), 2);
}

TEST_F(EquipScreenTest, TheIconIsLitWhenTheEXPCoversThePriceAndNeverAtTheTopLevel) {
  struct Case {
    int savedLevel;
    int exp;
    bool lit;
    const char* price;
    const char* font;
    const char* levelPicture;
  };
  // Each price is tried with exactly enough EXP and with one too little. At the saved level 5
  // there is nothing left to buy: the price reads 0 and the icon stays unlit however much EXP
  // there is.
  const std::vector<Case> cases = {
      {0, 100, true, "0000100", "num_w_", "level_1"},      {0, 99, false, "0000100", "num_g_", "level_1"},
      {4, 1599, false, "0001600", "num_g_", "level_5"},    {4, 1600, true, "0001600", "num_w_", "level_5"},
      {5, 9999999, false, "0000000", "num_g_", "level_6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.levelPicture) + " with " + std::to_string(c.exp));
    Data().Set(Key::SUB_LEVEL_5, c.savedLevel);
    Data().Set(Key::EXP, c.exp);
    Open();
    EXPECT_EQ(Picture(Screen::lvup_weapon_spr[0]), c.lit ? "icon_lvup_on" : "icon_lvup_off");
    // Indexed by weapon id, while the sprites around it are indexed by row; row 0 is weapon 5.
    EXPECT_EQ(Screen::weapon_levelup_plate[5], c.lit);
    EXPECT_EQ(Digits(Screen::weapon_exp_score[0]), c.price);
    EXPECT_EQ(DigitFont(Screen::weapon_exp_score[0]), c.font);
    EXPECT_EQ(Picture(Screen::level_spr[0]), c.levelPicture);
  }
}

TEST_F(EquipScreenTest, YesThenOkPaysTheLevelUpAndSaves) {
  SetPlayMinutes(30);
  // Enough for the first step at 100, but the 150 left over falls short of the second at 200, so
  // the row has to turn unlit afterwards.
  Data().Set(Key::EXP, 250);
  Data().Set(Key::TOTAL_EXP, 9000);
  Open();
  ASSERT_TRUE(Tap("icon_lvup_on_0"));
  EXPECT_EQ(Screen::active_dialog, Screen::DIALOG::LEVEL_UP);
  EXPECT_TRUE(Shown(Screen::dialog_bg_spr));
  EXPECT_TRUE(Shown(Screen::button_yesno_spr[0]));
  EXPECT_TRUE(Shown(Screen::button_yesno_spr[1]));
  // The third button is the OK, which takes the place of yes and no once yes has been pressed.
  EXPECT_FALSE(Shown(Screen::button_yesno_spr[2]));
  EXPECT_EQ(Picture(Screen::dlg_weapon_name_spr), "weapon_name_5");
  EXPECT_EQ(Picture(Screen::dialog_spr), "frame_levelup_ok");
  EXPECT_FALSE(ColliderOn(Screen::plane_weapon_spr[0])) << "the list cannot be tapped under the dialog";

  engine::LogRecorder log;
  ASSERT_TRUE(Tap("button_yesno_spr_yes", Screen::EQUIP_CAMERA));
  EXPECT_TRUE(log.Contains("CHECK_YES"));
  EXPECT_EQ(Picture(Screen::dialog_spr), "frame_levelup");
  EXPECT_FALSE(Shown(Screen::button_yesno_spr[0]));
  EXPECT_TRUE(Shown(Screen::button_yesno_spr[2]));
  EXPECT_EQ(Screen::total_exp, 250) << "nothing paid before OK";

  TapObject(Screen::button_yesno_spr[2]);
  Frame();
  EXPECT_EQ(Screen::active_dialog, Screen::DIALOG::NO_ACTIVE);
  EXPECT_FALSE(Shown(Screen::dialog_bg_spr));
  EXPECT_TRUE(ColliderOn(Screen::plane_weapon_spr[0]));
  EXPECT_EQ(Screen::total_exp, 150);
  EXPECT_EQ(Digits(Screen::exp_score_spr), "0000150");
  EXPECT_EQ(Picture(Screen::level_spr[0]), "level_2");
  EXPECT_EQ(Digits(Screen::weapon_exp_score[0]), "0000200");
  EXPECT_EQ(DigitFont(Screen::weapon_exp_score[0]), "num_g_") << "150 EXP left does not cover 200";
  // Row 1 still costs 100, so the remaining 150 covers it.
  EXPECT_EQ(Picture(Screen::lvup_weapon_spr[1]), "icon_lvup_on") << "every open row refreshed";
  EXPECT_TRUE(log.Contains("SAVE WEAPON LEVEL [5] 1"));
  // The save also writes a weapon whose level did not change.
  EXPECT_TRUE(log.Contains("SAVE WEAPON LEVEL [8] 0"));

  // Reads the save again, so the checks below do not pass on values that were only set in memory.
  Data().Load();
  EXPECT_EQ(Data().Get(Key::EXP), 150);
  EXPECT_EQ(Data().Get(Key::TOTAL_EXP), 9000) << "the lifetime EXP is written back unchanged";
  EXPECT_EQ(Data().Get(Key::SUB_LEVEL_5), 1);
  EXPECT_EQ(Screen::get_weapon_level(5), 1);

  // Closing a dialog starts a ten-frame delay during which taps on the list are ignored.
  Frame(10);
  ASSERT_TRUE(Tap("plane_weapon_0"));
  EXPECT_EQ(Screen::menu_seq, 2);
  // True because a level was bought during this visit; choosing a weapon without buying leaves it
  // false.
  EXPECT_TRUE(Screen::get_weapon_levelup());
  EXPECT_EQ(Screen::get_weapon_listnumber(), 0);
}

TEST_F(EquipScreenTest, NoClosesTheDialogWithNoChangeAndTapsWaitTenFrames) {
  SetPlayMinutes(30);
  Data().Set(Key::EXP, 250);
  Open();
  ASSERT_TRUE(Tap("icon_lvup_on_0"));
  engine::LogRecorder log;
  ASSERT_TRUE(Tap("button_yesno_spr_no", Screen::EQUIP_CAMERA));
  EXPECT_TRUE(log.Contains("CHECK_NO"));
  EXPECT_EQ(Screen::active_dialog, Screen::DIALOG::NO_ACTIVE);
  EXPECT_FALSE(Shown(Screen::dialog_spr));
  EXPECT_EQ(Screen::total_exp, 250);
  EXPECT_EQ(Picture(Screen::level_spr[0]), "level_1");
  EXPECT_FALSE(log.Contains("SAVE WEAPON LEVEL"));
  EXPECT_EQ(Screen::tap_delay, 10);

  ASSERT_TRUE(Tap("plane_weapon_0"));
  EXPECT_EQ(Screen::menu_seq, 1) << "a tap during the delay is ignored";
  // The ignored tap has already used some of the ten frames, and these eight use up the rest.
  Frame(8);
  EXPECT_EQ(Screen::tap_delay, 0);
  ASSERT_TRUE(Tap("plane_weapon_0"));
  EXPECT_EQ(Screen::menu_seq, 2);
}

TEST_F(EquipScreenTest, ChoosingAWeaponSlidesOutWithoutSaving) {
  // 240 minutes open all nine rows, so row 3 can be chosen.
  SetPlayMinutes(240);
  Data().Set(Key::EXP, 5000);
  Open();
  engine::LogRecorder log;
  ASSERT_TRUE(Tap("plane_weapon_3"));
  EXPECT_TRUE(log.Contains("PRESS SELECT_WEAPON 3"));
  // The flag turns true only when the slide is over, so it tells the caller that the screen has
  // finished, not that it is on display.
  EXPECT_FALSE(Screen::is_active()) << "still sliding out";
  for (int frame = 0; frame < 40 && !Screen::is_active(); ++frame) Frame();
  EXPECT_TRUE(Screen::is_active());
  EXPECT_FALSE(Screen::get_return_title());
  // Row 3 holds weapon 6; the list number below stays the row.
  EXPECT_EQ(Screen::get_weapon(), 6);
  EXPECT_EQ(Screen::get_weapon_listnumber(), 3);
  EXPECT_FALSE(Screen::get_weapon_levelup());
  EXPECT_FALSE(log.Contains("SAVE WEAPON LEVEL"));
  EXPECT_GT(Screen::Panel_Object->transform().localPosition().x, 540.0f) << "off the screen";
}

TEST_F(EquipScreenTest, TheBackButtonIsOnStageOneOnly) {
  GameManager::DebugSetStageNumber(2);
  Open();
  EXPECT_FALSE(Shown(Screen::button_back_spr));
  // Tap succeeds even though the sprite is hidden, so the touch really lands where the button
  // would be.
  ASSERT_TRUE(Tap("button_back_spr", Screen::EQUIP_CAMERA));
  Frame();
  EXPECT_EQ(Screen::active_dialog, Screen::DIALOG::NO_ACTIVE) << "a tap where it would be does nothing";
}

TEST_F(EquipScreenTest, NoOnTheReturnQuestionGivesTheListBack) {
  Open();
  ASSERT_TRUE(Tap("button_back_spr", Screen::EQUIP_CAMERA));
  EXPECT_EQ(Screen::active_dialog, Screen::DIALOG::CONF_RETURN_TITLE);
  ASSERT_TRUE(Tap("button_yesno_spr_no", Screen::EQUIP_CAMERA));
  // The delay after a dialog applies to this question too, so the row is tapped only once it has
  // run out.
  Frame(10);
  ASSERT_TRUE(Tap("plane_weapon_0"));
  EXPECT_EQ(Screen::menu_seq, 2);
  EXPECT_FALSE(Screen::return_flg);
}

// The slide-out places the panels as the slide-in does, but must not clear the answer.
TEST_F(EquipScreenTest, AConfirmedReturnToTheTitleSavesAndStaysReportedAfterTheSlideOut) {
  Data().Set(Key::EXP, 300);
  Data().Set(Key::SUB_LEVEL_2, 3);
  Open();
  ASSERT_TRUE(Tap("button_back_spr", Screen::EQUIP_CAMERA));
  EXPECT_EQ(Picture(Screen::dialog_spr), "frame_return_title");
  // The dialog is shared with the level-up question, but no weapon is concerned here.
  EXPECT_FALSE(Shown(Screen::dlg_weapon_name_spr));
  EXPECT_TRUE(Shown(Screen::button_yesno_spr[0]));
  engine::LogRecorder log;
  ASSERT_TRUE(Tap("button_yesno_spr_yes", Screen::EQUIP_CAMERA));
  for (int frame = 0; frame < 40 && !Screen::is_active(); ++frame) Frame();
  ASSERT_TRUE(Screen::is_active());
  EXPECT_TRUE(Screen::get_return_title());
  // Leaving for the title saves the levels even when none was bought.
  EXPECT_TRUE(log.Contains("SAVE WEAPON LEVEL [2] 3"));
  Data().Load();
  EXPECT_EQ(Data().Get(Key::EXP), 300);
}

TEST_F(EquipScreenTest, AMoveOfMoreThanTwentyPixelsScrollsInsteadOfTapping) {
  struct Case {
    float dy;
    bool chosen;
    float scroll;
  };
  // All cases start at 20. A move of 15 scrolls to 35 and still counts as a tap; 30 scrolls to 50
  // and chooses nothing. -30 would give -10 and is held at 20, and 2000 is held at 700.
  for (const Case& c : {Case{15, true, 35}, Case{30, false, 50}, Case{-30, false, 20}, Case{2000, false, 700}}) {
    SCOPED_TRACE("moved " + std::to_string(c.dy));
    // Set again for each case, because Open() keeps the scroll of the visit before.
    Screen::scroll_offset_y = 20;
    Open();
    Drag(PointOf(Screen::plane_weapon_spr[0], Screen::SCROLL_CAMERA), c.dy);
    EXPECT_EQ(Screen::menu_seq == 2, c.chosen);
    EXPECT_FLOAT_EQ(Screen::scroll_offset_y, c.scroll) << "clamped to 20..700";
    if (!c.chosen) {
      EXPECT_FLOAT_EQ(Screen::Scroll_Object->transform().localPosition().y, c.scroll);
    }
  }
}

TEST_F(EquipScreenTest, AReleaseInTheTopSixthNeverChoosesARow) {
  // Row 0's middle lands about 827 pixels up the 960-pixel screen.
  Screen::scroll_offset_y = 340;
  Open();
  // The top sixth of 960 pixels begins at 800. This guards the test itself: if the row landed
  // lower, the tap below would prove nothing.
  ASSERT_GT(PointOf(Screen::plane_weapon_spr[0], Screen::SCROLL_CAMERA).y, 800.0f);
  ASSERT_TRUE(Tap("plane_weapon_0"));
  EXPECT_EQ(Screen::menu_seq, 1);
}

TEST_F(EquipScreenTest, TheListKeepsItsScrollBetweenVisits) {
  Open();
  Drag(PointOf(Screen::plane_weapon_spr[0], Screen::SCROLL_CAMERA), 100);
  // The starting 20 plus the 100 dragged.
  ASSERT_FLOAT_EQ(Screen::scroll_offset_y, 120);
  Open();
  EXPECT_FLOAT_EQ(Screen::scroll_offset_y, 120);
  EXPECT_FLOAT_EQ(Screen::Scroll_Object->transform().localPosition().y, 120);
  EXPECT_FLOAT_EQ(Screen::SCROLL_LIMIT_TOP, 20);
  EXPECT_FLOAT_EQ(Screen::SCROLL_LIMIT_BOTTOM, 700);
  EXPECT_FLOAT_EQ(Screen::scroll_offset_work, 0);
}

TEST_F(EquipScreenTest, ASecondVisitTakesItsFirstTap) {
  Open();
  ASSERT_TRUE(Tap("plane_weapon_0"));
  ASSERT_EQ(Screen::menu_seq, 2);
  // Opening takes menu_seq back from 2, so the 2 checked below can only come from the second tap.
  Open();
  ASSERT_TRUE(Tap("plane_weapon_0"));
  EXPECT_EQ(Screen::menu_seq, 2) << "the choosing tap of the last visit left no drag behind";
}

TEST_F(EquipScreenTest, SavedLevelsOutOfRangeAndANegativeEXPAreClamped) {
  SetPlayMinutes(240);
  // Saved levels are held within 0 to 5: -3 becomes 0 and is shown as level 1, while 9 becomes 5,
  // shown as level 6 with a price of 0.
  Data().Set(Key::SUB_LEVEL_5, -3);
  Data().Set(Key::SUB_LEVEL_8, 9);
  Data().Set(Key::EXP, -500);
  Open();
  EXPECT_EQ(Picture(Screen::level_spr[0]), "level_1");
  EXPECT_EQ(Picture(Screen::level_spr[1]), "level_6");
  EXPECT_EQ(Screen::total_exp, 0);
  EXPECT_EQ(Digits(Screen::exp_score_spr), "0000000");
  EXPECT_EQ(Digits(Screen::weapon_exp_score[0]), "0000100");
  EXPECT_EQ(Digits(Screen::weapon_exp_score[1]), "0000000");
  EXPECT_EQ(Picture(Screen::lvup_weapon_spr[0]), "icon_lvup_off");
  EXPECT_EQ(Screen::get_weapon_level(5), 0);
  EXPECT_EQ(Screen::get_weapon_level(8), 5);
}

// Open() is never called here, so each level is read straight from the save and a newly set value
// counts at once.
TEST_F(EquipScreenTest, BeforeTheFirstVisitTheLevelsAreTheSavedOnesClamped) {
  EXPECT_EQ(Screen::get_weapon_level(3), 0) << "nothing saved: the screen's level 1";
  const std::vector<std::pair<int, int>> cases = {{3, 3}, {5, 5}, {42, 5}, {-1, 0}};
  for (const auto& [saved, level] : cases) {
    Data().Set(Key::SUB_LEVEL_3, saved);
    EXPECT_EQ(Screen::get_weapon_level(3), level) << "saved " << saved;
  }
  // Ids outside 0 to 8 give level 0 rather than reading past the weapons.
  EXPECT_EQ(Screen::get_weapon_level(-1), 0);
  EXPECT_EQ(Screen::get_weapon_level(9), 0);
  Data().Set(Key::SUB_LEVEL_3, 2);
  // This 4 leads to the level saved for weapon 3, so the number given to SetWeapon is not the id
  // that get_weapon_level takes.
  GameManager::SetWeapon(4);
  EXPECT_EQ(GameManager::GetWeaponLevel(), 2) << "the hub reads the level through the screen";
}

TEST_F(EquipScreenTest, TheSceneLightIsDimmedWhileTheScreenIsUp) {
  // Created before Open() so that the light is already in the scene when the screen comes up and
  // dims it.
  auto* light = GameObject::Create("Directional light")->AddComponent<engine::Light>();
  Open();
  EXPECT_FLOAT_EQ(light->color.r, 0.2f);
  EXPECT_FLOAT_EQ(light->color.b, 0.2f);
}

}  // namespace
}  // namespace equiptest
