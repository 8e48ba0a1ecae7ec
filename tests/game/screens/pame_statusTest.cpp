/*
 * Drives the records scene with queued finger events and compares the sprite names it shows with
 * values stored in the save. Tests that need particular save values store them before Enter loads
 * the scene, then turn pages and read the screen's static members. Picture and Digits turn sprite
 * references into text, so one string comparison covers a whole row of digits. Since Screen here
 * means the screen under test, the engine's own class is written out as engine::Screen.
 */
#include "game/screens/pame_status.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/UISprite.h"
#include "game/core/PlayerData.h"
#include "tests/support/GameFixture.h"
#include "tests/support/UiTap.h"

namespace {

using engine::GameObject;
using Screen = game::pame_status;
using Key = game::PlayerData::DATA_KEY;
using User = game::PlayerData::USER_DATA_KEY;
using SpriteRef = game::pame_status::SpriteRef;

// The records scene as the title leads to it, on the 540 x 960 test screen, its fade-in over.
class StatusFixture : public testsupport::GameFixture {
 protected:
  static game::PlayerData& Data() { return *game::PlayerData::GetInstance(); }

  // Can be called again within a test to load the scene afresh with newly stored values. A failed
  // assertion here leaves only this helper; the calling test goes on.
  void Enter() {
    LoadScene("status");
    Step(20);
    ASSERT_EQ(engine::SceneManager::GetActiveSceneName(), "status");
  }
  bool Tap(const std::string& name) {
    return testsupport::TapOn(name, [this](int frames) { Step(frames); });
  }
  // Puts finger 0 down and leaves it there until Lift, which Tap cannot do. The height is
  // subtracted because the touch queue counts y from the opposite edge to ScreenPointOf. The
  // sprite must be findable, as the result is dereferenced unchecked.
  void Press(const std::string& name) {
    const engine::Vector2 at = *testsupport::ScreenPointOf(name);
    engine::Input::QueueFingerDown(0, at.x, static_cast<float>(engine::Screen::height()) - at.y);
    Step();
  }
  void Lift() {
    engine::Input::QueueFingerUp(0, 0, 0);
    Step(2);
  }
  // Taps a page button and waits for the page to slide in.
  void Turn(int button) {
    ASSERT_TRUE(Tap(Screen::page_button_name(button)));
    // The limit of 120 frames keeps a slide that does not end from hanging the test; running out
    // of frames is not reported here.
    for (int i = 0; i < 120 && Screen::page_change_flg; ++i) Step();
  }

  static std::string Picture(const SpriteRef& obj) {
    engine::UISprite* sprite = obj ? obj->GetComponent<engine::UISprite>() : nullptr;
    return sprite ? sprite->spriteName() : "<none>";
  }
  // The pictures of a row of sprites, digits as digits ("num_0" "num_4" -> "04").
  template <size_t N>
  static std::string Digits(const std::array<SpriteRef, N>& sprites, size_t first = 0, size_t count = N) {
    // first + count must stay within N. A row that mixes digits with signs such as "num_hour" has
    // to be read in ranges that skip the sign.
    std::string shown;
    for (size_t i = first; i < first + count; ++i) {
      const std::string picture = Picture(sprites[i]);
      shown += picture.substr(picture.rfind('_') + 1);
    }
    return shown;
  }
};

TEST_F(StatusFixture, TheUserNumberFromTheServiceShowsInSixPlacesDigitsOnly) {
  // One character that is not a digit, a minus sign included, makes the whole number 0. Anything
  // above six places is held at 999999, even twenty digits, which would not fit an int.
  struct Case {
    std::optional<std::string> stored;
    int parsed;
    const char* shown;
  } cases[] = {
      {std::nullopt, 0, "000000"},   {"", 0, "000000"},
      {"42", 42, "000042"},          {"abc", 0, "000000"},
      {"12a3", 0, "000000"},         {"-42", 0, "000000"},
      {"1234567", 999999, "999999"}, {"99999999999999999999", 999999, "999999"},
      {"007", 7, "000007"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or("<unset>"));
    EXPECT_EQ(Screen::parse_user_number(c.stored), c.parsed);
    Data().SetUser(User::USER_NAME, c.stored);
    Enter();
    EXPECT_EQ(Digits(Screen::username_num_spr), c.shown);
    for (const SpriteRef& digit : Screen::username_num_spr)
      EXPECT_NE(Screen::m_atlas->GetSprite(Picture(digit)), nullptr) << Picture(digit);
  }
}

TEST_F(StatusFixture, APageShowsTheRecordsOfItsDifficulty) {
  const int normal = 2;
  Data().Set(Key::EXP, 1234);
  Data().Set(Key::TOTAL_EXP, 98765);
  Data().Set(Key::STATUS_0_HISCORE + normal, 4567890);
  // The value is in minutes: 125 is 2 * 60 + 5, shown as 0002h05.
  Data().Set(Key::STATUS_0_HOURS + normal, 125);
  Data().Set(Key::STATUS_0_TIMES + normal, 37);
  Data().Set(Key::STATUS_0_ENEMIES + normal, 2500);
  Data().Set(Key::STATUS_0_LOOP + normal, 2);
  Data().Set(Key::STATUS_0_STAGE + normal, 11);
  // Three events open and cleared on normal; one cleared but not open; one open, cleared on easy.
  for (int e : {0, 3, 7}) Data().Set(Key::EVENT_0 + e, 32 | (1 << normal));
  Data().Set(Key::EVENT_0 + 5, 1 << normal);
  // 32 marks an event open and 1 << level marks it cleared on that level. Only events 0, 3 and 7
  // carry both 32 and 4, so normal counts 3 of 10, shown as 030 percent.
  Data().Set(Key::EVENT_0 + 6, 32 | 2);
  Enter();
  Turn(1);
  Turn(1);
  ASSERT_EQ(Screen::val_level, normal);
  EXPECT_EQ(Picture(Screen::level_spr), "level_2");
  EXPECT_EQ(Digits(Screen::exp_spr), "0001234");
  EXPECT_EQ(Digits(Screen::total_exp_spr), "0098765");
  EXPECT_EQ(Digits(Screen::high_score_spr), "4567890");
  EXPECT_EQ(Picture(Screen::stage_spr[0]), "num_loop");
  // Places 1 and 2 hold the loop and places 4 and 5 the stage; place 3 between them is not a digit
  // and is left out.
  EXPECT_EQ(Digits(Screen::stage_spr, 1, 2) + "/" + Digits(Screen::stage_spr, 4, 2), "02/11");
  EXPECT_EQ(Digits(Screen::event_ratio_spr, 0, 3), "030");
  EXPECT_EQ(Picture(Screen::event_ratio_spr[3]), "num_percent");
  // Page 0 has no cleared event and page 1 only event 6, so of the three pages visited just the
  // normal one can log a count of 3.
  EXPECT_EQ(log.Count("val_event 3"), 1);
  EXPECT_EQ(Digits(Screen::hours_spr, 0, 4) + "h" + Digits(Screen::hours_spr, 5, 2), "0002h05");
  EXPECT_EQ(Picture(Screen::hours_spr[4]), "num_hour");
  EXPECT_EQ(Picture(Screen::hours_spr[7]), "num_min");
  EXPECT_EQ(Digits(Screen::times_spr), "0037");
  EXPECT_EQ(Digits(Screen::enemys_spr, 0, 7), "0002500");
}

TEST_F(StatusFixture, PageTurnsWrapRoundTheFiveDifficultiesAndSlideIn) {
  Enter();
  ASSERT_EQ(Screen::val_level, 0);
  std::vector<int> shown;
  for (int i = 0; i < 6; ++i) {
    Turn(0);
    shown.push_back(Screen::val_level);
  }
  // Going back from 0 gives 4, and the sixth turn wraps a second time.
  EXPECT_EQ(shown, (std::vector<int>{4, 3, 2, 1, 0, 4}));
  Turn(1);
  EXPECT_EQ(Screen::val_level, 0) << "next on very hard is very easy";

  // The previous page slides in from one and a half screen widths to the left, the next from one
  // to the right, a little less each frame.
  ASSERT_TRUE(Tap(Screen::page_button_name(0)));
  EXPECT_TRUE(Screen::page_change_flg);
  // Tap has already run some frames of the slide, so the bound is looser than the start: -648
  // against -810. The check to the right below likewise takes 432 against 540.
  EXPECT_LT(Screen::scroll_offset_x, -540 * 1.2f);
  const float x = GameObject::Find("ScrollPanel")->transform().localPosition().x;
  EXPECT_LT(x, 0);
  Step();
  EXPECT_GT(GameObject::Find("ScrollPanel")->transform().localPosition().x, x);
  // The slide must be over before the next tap, because a press during it turns nothing.
  for (int i = 0; i < 120 && Screen::page_change_flg; ++i) Step();
  EXPECT_NEAR(GameObject::Find("ScrollPanel")->transform().localPosition().x, 0, 1.0f);
  ASSERT_TRUE(Tap(Screen::page_button_name(1)));
  EXPECT_GT(Screen::scroll_offset_x, 540 * 0.8f);
}

TEST_F(StatusFixture, APressTurnsOnePageHoweverLongItIsHeldAndNoneWhileAPageSlidesIn) {
  Enter();
  Press(Screen::page_button_name(1));
  // Longer than a slide is given to finish, so a held press that repeated would have moved past
  // page 1.
  Step(200);
  EXPECT_EQ(Screen::val_level, 1) << "held for 200 frames";
  Lift();
  // A press while the page slides in turns nothing.
  Press(Screen::page_button_name(1));
  ASSERT_EQ(Screen::val_level, 2);
  ASSERT_TRUE(Screen::page_change_flg);
  Lift();
  // Lift ran only two frames since the slide was seen running, so this press falls inside it and
  // the level must stay 2.
  Press(Screen::page_button_name(1));
  Lift();
  EXPECT_EQ(Screen::val_level, 2);
}

TEST_F(StatusFixture, ADragScrollsThePageWithinZeroTo580AndTheBackButtonReturnsToTheTitle) {
  Enter();
  const engine::Vector2 at = *testsupport::ScreenPointOf("plate_spr5", "ScrollCamera");
  const float top = static_cast<float>(engine::Screen::height()) - at.y;
  engine::Input::QueueFingerDown(0, at.x, top);
  Step();
  for (int i = 1; i <= 8; ++i) {
    // Eight moves of 100 make 800 in total, well past 580, so the offset has to stop at its limit.
    // The move back by 2000 tests the lower limit in the same way.
    engine::Input::QueueFingerMove(0, at.x, top - 100.0f * static_cast<float>(i));
    Step();
  }
  EXPECT_FLOAT_EQ(Screen::scroll_offset_y, 580);
  engine::Input::QueueFingerMove(0, at.x, top + 2000);
  Step();
  EXPECT_FLOAT_EQ(Screen::scroll_offset_y, 0);
  Lift();
  Turn(1);
  EXPECT_FLOAT_EQ(Screen::scroll_offset_y, 0) << "a page turn keeps the scroll";

  ASSERT_TRUE(Tap(Screen::page_button_name(0)));
  // Tapped without waiting for the page turn just started, so leaving must work during a slide
  // too.
  ASSERT_TRUE(Tap("back_button_spr"));
  EXPECT_TRUE(Screen::return_title());
  for (int i = 0; i < 60 && engine::SceneManager::GetActiveSceneName() == "status"; ++i) Step();
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "title");
}

TEST_F(StatusFixture, AFreshSaveShowsOnlyTheFirstWeaponOpen) {
  Enter();
  ASSERT_EQ(Picture(Screen::weapons_spr[0][0]), "weapon_name_0");
  EXPECT_EQ(Picture(Screen::weapons_spr[0][1]), "weapon_level_0");
  for (size_t row = 1; row < Screen::WEAPON_MAX; ++row) {
    EXPECT_EQ(Picture(Screen::weapons_spr[row][0]), "weapon_name_locked") << row;
    // A locked row has no level sprite at all, only the locked name, so its second reference is
    // empty.
    EXPECT_FALSE(Screen::weapons_spr[row][1]) << row;
  }
  EXPECT_EQ(Digits(Screen::username_num_spr), "000000");
}

// Every value is held to its field: a damaged save asks for no picture the atlas lacks.
TEST_F(StatusFixture, ValuesBeyondTheirFieldsAreClampedOnEveryPage) {
  // Bits are weapon ids, not list rows: id 8 is row 1 and id 0 is row 7. The two levels set below
  // lie above and below the range and must show as 5 and 0.
  const int open = (1 << 5) | (1 << 8) | (1 << 0);
  Data().Set(Key::OPEN_WEAPON_KIND, open);
  Data().Set(Key::SUB_LEVEL_0 + 8, 12);  // list row 1
  Data().Set(Key::SUB_LEVEL_0 + 0, -3);  // list row 7
  Data().Set(Key::EXP, -50);
  Data().Set(Key::TOTAL_EXP, 2000000000);
  for (int level = 0; level < Screen::LEVEL_MAX; ++level) {
    Data().Set(Key::STATUS_0_HISCORE + level, 123456789);
    // 2000000000 minutes are 33333333 hours and 20 minutes. The screen must show 9999h59, so the
    // time is limited as a whole and the 20 does not survive.
    Data().Set(Key::STATUS_0_HOURS + level, 2000000000);
    Data().Set(Key::STATUS_0_TIMES + level, 123456);
    Data().Set(Key::STATUS_0_ENEMIES + level, -1);
    Data().Set(Key::STATUS_0_LOOP + level, 250);
    Data().Set(Key::STATUS_0_STAGE + level, -7);
  }
  // -1 has each bit set, which makes all ten events open and cleared on each level: 100 percent.
  for (int e = 0; e < 10; ++e) Data().Set(Key::EVENT_0 + e, -1);
  Enter();
  for (int page = 0; page < Screen::LEVEL_MAX; ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(Digits(Screen::exp_spr), "0000000");
    EXPECT_EQ(Digits(Screen::total_exp_spr), "9999999");
    EXPECT_EQ(Digits(Screen::high_score_spr), "9999999");
    EXPECT_EQ(Digits(Screen::stage_spr, 1, 2) + "/" + Digits(Screen::stage_spr, 4, 2), "99/00");
    EXPECT_EQ(Digits(Screen::event_ratio_spr, 0, 3), "100");
    EXPECT_EQ(Digits(Screen::hours_spr, 0, 4) + "h" + Digits(Screen::hours_spr, 5, 2), "9999h59");
    EXPECT_EQ(Digits(Screen::times_spr), "9999");
    EXPECT_EQ(Digits(Screen::enemys_spr, 0, 7), "0000000");
    // Gathers the sprites of the current page so that each picture name can be looked up in the
    // atlas; a correct name alone does not prove there is a picture to draw.
    std::vector<SpriteRef> every(Screen::username_num_spr.begin(), Screen::username_num_spr.end());
    for (const auto* row : {&Screen::exp_spr, &Screen::total_exp_spr, &Screen::high_score_spr})
      every.insert(every.end(), row->begin(), row->end());
    every.insert(every.end(), Screen::stage_spr.begin(), Screen::stage_spr.end());
    every.insert(every.end(), Screen::event_ratio_spr.begin(), Screen::event_ratio_spr.end());
    every.insert(every.end(), Screen::hours_spr.begin(), Screen::hours_spr.end());
    every.insert(every.end(), Screen::times_spr.begin(), Screen::times_spr.end());
    every.insert(every.end(), Screen::enemys_spr.begin(), Screen::enemys_spr.begin() + 7);
    every.push_back(Screen::level_spr);
    for (const auto& row : Screen::weapons_spr)
      for (const SpriteRef& part : row)
        if (part) every.push_back(part);
    for (const SpriteRef& obj : every) EXPECT_NE(Screen::m_atlas->GetSprite(Picture(obj)), nullptr) << Picture(obj);
    // The fifth turn wraps back to the first page, where the weapon levels are then checked.
    Turn(1);
  }
  EXPECT_EQ(Picture(Screen::weapons_spr[1][1]), "weapon_level_5");
  EXPECT_EQ(Picture(Screen::weapons_spr[7][1]), "weapon_level_0");
  // Each error line is reported as its own failure, which catches complaints about sprites not
  // gathered above.
  for (const engine::LogLine& line : log.Lines())
    if (line.level == engine::LogLevel::Error) ADD_FAILURE() << line.text;
}

}  // namespace
