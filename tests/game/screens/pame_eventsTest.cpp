/*
 * Checks the event-select screen: which save records open which events, how a cleared mission is
 * stored, and how taps, drags and the description window behave. The fixture queues finger input
 * and then runs frames; a frame steps the world first and updates the screen second. The screen
 * keeps its state in static members and reads its records from numbered save slots, so tests set
 * the slots before opening the screen and then read those members back. Sprite positions are
 * projected through the scroll camera at the moment of the call, so a point taken before a scroll
 * is stale after it.
 */
#include "game/screens/pame_events.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/EventSelectScene.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/core/PlayerData.h"
#include "tests/support/GameFixture.h"
#include "tests/support/UiTap.h"

namespace {

using Screen = game::pame_events;
using engine::GameObject;
using engine::Vector2;

// The screen on the scene's UI tree, on the 540 x 960 test screen, driven a frame at a time the
// way its scene drives it: the world's step, then the screen's.
class EventScreenTest : public testsupport::GameFixture {
 public:  // the cases of a table act through it
  // From a plate's middle up into its title band.
  static constexpr float kPlateBandAbove = 40;

  static game::PlayerData& Data() { return *game::PlayerData::GetInstance(); }

  // Save slots by number, as the save file numbers them.
  static void SetSlots(const std::vector<std::pair<int, int>>& slots) {
    for (const auto& [slot, value] : slots) Data().Set(slot, value);
  }

  // The old tree goes first because sprites are looked up by name, and a second tree under the
  // same root name could answer in place of the new one. Several tests call this once per case,
  // and one frame has already run when it returns.
  void Open() {
    if (GameObject* old = GameObject::FindIncludingInactive("UI Root (2D)")) engine::DestroyImmediate(old);
    content::EventSelectScene::BuildUi();
    Screen::init();
    Frame();
  }
  // Input queued before the call is taken in by Step and is therefore visible to the update of the
  // same turn; swapping the two would make the screen react a frame late.
  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      Step();
      Screen::update();
    }
  }

  // A tap on the list's sprite of that name (through the scroll camera), then a frame more.
  bool TapRow(const std::string& name) {
    return testsupport::TapOn(
        name, [this](int frames) { Frame(frames); }, 0, Screen::SCROLL_CAMERA_NAME);
  }
  // The name plate is tapped in its title band, above the trophies that lie over its middle.
  void TapPlate(int event) {
    // Two frames are needed because the finger goes down in the first and lifts in the second, and
    // the screen acts on the release.
    const Vector2 centre = PointOf(Plate(event));
    testsupport::QueueTapAt({centre.x, centre.y + kPlateBandAbove});
    Frame(2);
  }
  // Names no camera, so the helper's default one is used; this is for sprites that do not move
  // with the list, such as the back button and the window's close button.
  bool TapFixed(const std::string& name) {
    return testsupport::TapOn(name, [this](int frames) { Frame(frames); });
  }
  static Vector2 PointOf(const Screen::SpriteRef& obj) {
    const engine::Vector3 p =
        engine::UICamera::Find(Screen::SCROLL_CAMERA_NAME)->camera()->WorldToScreenPoint(obj->transform().position());
    return {p.x, p.y};
  }
  // A finger put down at the point (origin bottom-left), moved up the screen by dy pixels in
  // `steps` steps, and lifted there.
  void Drag(Vector2 from, float dy, int steps = 3) {
    // Points have their origin at the bottom-left while the input queue counts y from the top,
    // hence the flip. Scroll(300) starts at y 480, goes 450, 420 and so on, and lifts at 180.
    const float top = static_cast<float>(engine::Screen::height()) - from.y;
    engine::Input::QueueFingerDown(0, from.x, top);
    Frame();
    for (int step = 1; step <= steps; ++step) {
      // Each position is worked out from the start rather than from the step before, so rounding
      // does not add up and the last move lands where the finger is then lifted.
      engine::Input::QueueFingerMove(0, from.x, top - dy * static_cast<float>(step) / static_cast<float>(steps));
      Frame();
    }
    engine::Input::QueueFingerUp(0, from.x, top - dy);
    Frame(2);
  }
  // Drags the list by dy from the middle of the screen, in steps small enough to end where asked.
  void Scroll(float dy) { Drag({100, 480}, dy, 10); }

  static std::string Picture(const Screen::SpriteRef& obj) {
    engine::UISprite* sprite = obj ? obj->GetComponent<engine::UISprite>() : nullptr;
    return sprite ? sprite->spriteName() : "<none>";
  }
  static bool Shown(const Screen::SpriteRef& obj) { return obj && obj->activeInHierarchy(); }
  static bool ColliderOn(const Screen::SpriteRef& obj) {
    engine::Collider* collider = obj ? obj->GetComponent<engine::Collider>() : nullptr;
    return collider && collider->enabled();
  }
  static const Screen::SpriteRef& Trophy(int event, int level) {
    return Screen::button_trophy[static_cast<size_t>(event)][static_cast<size_t>(level)];
  }
  static const Screen::SpriteRef& Plate(int event) { return Screen::plate_event_name[static_cast<size_t>(event)][0]; }
  bool Chose() const { return Screen::select_event(); }
};

// The save slots the rules read: 30..34 loop records, 35..39 stage records, 40..49 the event
// words, 61 the title's news, 63 the open weapons, 64 and 65 the stage 1 flags.
TEST_F(EventScreenTest, EventsOpenByTheirRulesAtTheirBoundariesWithTheirNewsBits) {
  // The slots are written before the rules run; open lists the events expected to be open, and
  // events not in it must stay closed.
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> slots;
    std::set<int> open;
  };
  // The cases sit on both sides of the limits: stage 7 in loop 1 opens nothing, stage 8 or loop 2
  // does. A difficulty's loop slot and stage slot are five apart, as 31 and 36 for easy. 510 is
  // 511 without its lowest bit, so the events for weapon bits 8 and 16 open but event 8 does not.
  const std::vector<Case> cases = {
      {"a fresh save", {}, {0}},
      {"stage 1 cleared", {{64, 1}}, {0, 1}},
      {"stage 1 cleared on very hard", {{65, 1}}, {0, 7}},
      {"easy: loop 1 and stage 7 are not enough", {{31, 1}, {36, 7}}, {0}},
      {"easy: a second loop", {{31, 2}}, {0, 2, 9}},
      {"easy: stage 8", {{36, 8}}, {0, 2, 9}},
      {"normal: stage 8", {{37, 8}}, {0, 3, 9}},
      {"hard: a second loop", {{33, 2}}, {0, 6, 9}},
      {"very easy: stage 8", {{35, 8}}, {0, 9}},
      {"very hard: a second loop", {{34, 2}}, {0, 9}},
      {"the boomerang open", {{63, 8}}, {0, 4}},
      {"the wave laser open", {{63, 16}}, {0, 5}},
      {"eight weapons of nine", {{63, 510}}, {0, 4, 5}},
      {"all nine weapons", {{63, 511}}, {0, 4, 5, 8}},
      {"opened in the save before", {{47, 32}, {41, 32 | 4}}, {0, 1, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one save. The range also covers the event words and the news in slot 61, so
    // news expected below starts from zero.
    for (int slot = 30; slot <= 65; ++slot) Data().Set(slot, 0);
    SetSlots(c.slots);
    Screen::check_event_open();
    int news = 0;
    for (int event = 0; event < Screen::EVENT_NUM; ++event) {
      const bool open = c.open.count(event) > 0;
      int saved = 0;
      // Finds the word the case itself put in the event's slot, or 0. In the last case slot 41
      // holds 36, so event 1 must read 36 from both the screen and the save.
      for (const auto& [slot, value] : c.slots)
        if (slot == 40 + event) saved = value;
      EXPECT_EQ(Screen::get_data(event), saved | (open ? Screen::EVENT_LIST_OPEN_BIT : 0)) << "event " << event;
      EXPECT_EQ(Data().Get(40 + event), saved) << "opening writes no word to the save";
      // Event 0 is open from the start and is no news. A second loop on easy opens events 2 and 9,
      // giving bits 13 and 20, or 1056768.
      if (open && event > 0) news |= 1 << (11 + event);
    }
    EXPECT_EQ(Data().Get(61), news) << "each open event's news bit, and nothing else";
  }
}

TEST_F(EventScreenTest, TheNewsOfManyOpenEventsIsSavedOnce) {
  // These records together open all ten events: the weapons give 4, 5 and 8, the stage 1 flags 1
  // and 7, and the second loops 2, 3, 6 and 9.
  SetSlots({{63, 511}, {64, 1}, {65, 1}, {30, 2}, {31, 2}, {32, 2}, {33, 2}});
  // A folder where the save file goes: every save logs its failure.
  const std::string saveFile = Data().GetPath() + game::PlayerData::SAVE_FILE_NAME;
  // An existing file of that name would keep the folder from being created. With the folder in
  // place the count of logged failures equals the count of attempted saves.
  std::filesystem::remove(saveFile);
  ASSERT_TRUE(std::filesystem::create_directory(saveFile));
  log.Clear();
  Screen::check_event_open();
  EXPECT_EQ(log.Count("save_error: "), 1);
  EXPECT_TRUE(log.Contains("EVENT --- weapon_flg 511"));
  EXPECT_EQ(Data().Get(61), 0xFF000 | (1 << 20)) << "bits 12..20 for events 1..9";
}

TEST_F(EventScreenTest, AFreshSaveShowsTheFirstEventOpenAndTheRestClosed) {
  Open();
  for (int event = 0; event < Screen::EVENT_NUM; ++event) {
    SCOPED_TRACE(event);
    const bool open = event == 0;
    EXPECT_EQ(Picture(Plate(event)), open ? "window_eventname_open" : "window_eventname_close");
    EXPECT_EQ(Shown(Screen::plate_event_name[static_cast<size_t>(event)][1]), open) << "the title";
    for (int level = 0; level < Screen::LEVEL_NUM; ++level)
      EXPECT_EQ(Picture(Trophy(event, level)), (open ? "trophy_empty_" : "trophy_close_") + std::to_string(level));
  }
  EXPECT_FALSE(Shown(Screen::message_window[0])) << "no window";
  EXPECT_FLOAT_EQ(Screen::scroll_offset_y, Screen::SCROLL_LIMIT_TOP);
  EXPECT_TRUE(Shown(Screen::back_button_spr));
}

TEST_F(EventScreenTest, AWonMissionIsSavedAndShowsItsTrophy) {
  SetSlots({{32, 2}});  // normal: a second loop opens event 3
  Open();
  // Stands in for the choice a tap would have made; the clear is recorded for whatever event and
  // level these two members hold.
  Screen::event_no = 3;
  Screen::level_no = 2;
  log.Clear();
  Screen::set_clear_bit();
  // Level 2 is bit 1 << 2 = 4, added to the open bit 32.
  EXPECT_TRUE(log.Contains("No.3 level: 2event_list: 36"));
  game::PlayerData::Reset();
  EXPECT_EQ(Data().Get(43), 32 | 4) << "the open bit and the clear bit of level 2, read back from the file";
  Open();
  EXPECT_EQ(Picture(Trophy(3, 2)), "trophy_normal_2");
  EXPECT_EQ(Picture(Trophy(3, 1)), "trophy_empty_1");
}

TEST_F(EventScreenTest, AClearWithoutTheScreenKeepsTheOtherSavedWords) {
  // The screen is never opened here, so the clear must build on the words in the save. Level 4
  // adds 16 to event 5's 32, and event 0's word has to survive the write.
  SetSlots({{40, 32 | 1}, {45, 32}});
  Screen::event_no = 5;
  Screen::level_no = 4;
  Screen::set_clear_bit();
  EXPECT_EQ(Data().Get(45), 32 | 16);
  EXPECT_EQ(Data().Get(40), 32 | 1);
  EXPECT_EQ(Screen::get_data(0), 32 | 1);
  // Events run from 0 to 9, so 10 is the first number without a slot of its own; it must be
  // refused with a log line.
  Screen::event_no = 10;
  Screen::set_clear_bit();
  EXPECT_TRUE(log.Contains("pame_events: no clear to record for event 10"));
}

TEST_F(EventScreenTest, AClearSavedByTheEventSceneIsNeverDroppedByTheWordsHandedBack) {
  Open();
  // Written behind the screen's back after it took its words at opening. The answer has to include
  // the new bit: 32 + 8 = 40.
  Data().Set(40, 32 | 8);  // the mission's own save of its clear
  EXPECT_EQ(Screen::get_data(0), 32 | 8);
}

TEST_F(EventScreenTest, ATapOnAnOpenTrophyChoosesItsEventAndLevel) {
  SetSlots({{64, 1}});
  Open();
  ASSERT_TRUE(TapRow(Screen::trophy_name(1, 3)));
  EXPECT_TRUE(Chose());
  EXPECT_EQ(Screen::get_event_no(), 1);
  EXPECT_EQ(Screen::get_level(), 3);
  // Chosen: the screen waits for its driver, whatever is tapped.
  ASSERT_TRUE(TapFixed("back_button_spr"));
  EXPECT_FALSE(Screen::return_title());
  EXPECT_EQ(Screen::get_event_no(), 1);
}

TEST_F(EventScreenTest, TapsThatChooseNothing) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas capture nothing and reach the fixture through the
    // argument. A failed ASSERT inside one leaves only that lambda; the checks after the call
    // still run.
    void (*act)(EventScreenTest&);
  };
  const std::vector<Case> cases = {
      {"a closed event's trophy", [](EventScreenTest& t) { ASSERT_TRUE(t.TapRow(Screen::trophy_name(1, 0))); }},
      {"a drag over the threshold ending on a trophy",
       [](EventScreenTest& t) {
         // The finger starts 30 pixels below the trophy and lifts on its middle, so only the
         // distance travelled can stop it from counting as a tap.
         const Vector2 at = PointOf(Trophy(0, 2));
         t.Drag({at.x, at.y - 30}, 30);
         EXPECT_FLOAT_EQ(Screen::scroll_offset_y, Screen::SCROLL_LIMIT_TOP + 30) << "it scrolled instead";
       }},
      {"a release too soon after a hit",
       [](EventScreenTest& t) {
         t.TapPlate(1);  // a closed plate: a hit that does nothing
         EXPECT_EQ(Screen::get_event_no(), 1);
         ASSERT_TRUE(t.TapRow(Screen::trophy_name(0, 1)));
       }},
      {"a row scrolled out of the window",
       [](EventScreenTest& t) {
         // Row 0 just above the window's top (300), below the top eighth of the screen (360).
         t.Scroll(180);
         // The list starts at -10, its top limit, so 180 pixels of drag give 170.
         ASSERT_FLOAT_EQ(Screen::scroll_offset_y, 170);
         const Vector2 at = PointOf(Trophy(0, 0));
         // In bottom-left pixels the window's top is 480 + 300 = 780 and the tap band ends at 480
         // + 360 = 840. The trophy lies between them, so the clipping and not the band must reject
         // the tap.
         ASSERT_LE(at.y, 840) << "inside the tap band";
         ASSERT_FALSE(Trophy(0, 0)->GetComponent<engine::UISprite>()->IsVisibleInPanel());
         ASSERT_TRUE(t.TapRow(Screen::trophy_name(0, 0)));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    c.act(*this);
    EXPECT_FALSE(Chose());
    EXPECT_FALSE(Screen::descriptive_flg);
  }
}

TEST_F(EventScreenTest, ATouchThatMovesTwentyPixelsIsStillATapAndOneMoreIsNot) {
  for (const auto& [moved, chooses] : {std::pair{20.0f, true}, std::pair{21.0f, false}}) {
    SCOPED_TRACE(moved);
    Open();
    const Vector2 at = PointOf(Trophy(0, 2));
    // Both drags end on the trophy's middle; only the length differs, which pins the limit at
    // exactly 20.
    Drag({at.x, at.y - moved}, moved);
    EXPECT_EQ(Chose(), chooses);
  }
}

TEST_F(EventScreenTest, TenFramesAfterAHitATapCountsAgain) {
  Open();
  TapPlate(1);
  ASSERT_EQ(Screen::get_event_no(), 1) << "the plate was hit";
  // Waits out the pause that the hit on the closed plate started; the same two taps without this
  // wait choose nothing.
  Frame(Screen::TAP_DELAY);
  ASSERT_TRUE(TapRow(Screen::trophy_name(0, 1)));
  EXPECT_TRUE(Chose());
  EXPECT_EQ(Screen::get_level(), 1);
}

TEST_F(EventScreenTest, TheListScrollsByDragWithinItsLimits) {
  Open();
  Scroll(300);
  EXPECT_FLOAT_EQ(Screen::scroll_offset_y, Screen::SCROLL_LIMIT_TOP + 300);
  GameObject* list = GameObject::Find(Screen::SCROLL_PANEL_NAME);
  ASSERT_NE(list, nullptr);
  EXPECT_FLOAT_EQ(list->transform().localPosition().y, Screen::scroll_offset_y);
  // The panel moves up with the offset and its clip centre moves down by as much: at 290 the two
  // cancel, so rows slide past a fixed window.
  EXPECT_FLOAT_EQ(list->GetComponent<engine::UIPanel>()->clipRange.y, -Screen::scroll_offset_y)
      << "the window stays where it is on the screen";
  // Asks for 1500 pixels in total, more than the list can travel, so the offset has to stop at the
  // limit.
  for (int i = 0; i < 3; ++i) Scroll(500);
  EXPECT_FLOAT_EQ(Screen::scroll_offset_y, Screen::SCROLL_LIMIT_BOTTOM);
  EXPECT_TRUE(Plate(9)->GetComponent<engine::UISprite>()->IsVisibleInPanel()) << "the last row comes into view";
  EXPECT_FALSE(Plate(0)->GetComponent<engine::UISprite>()->IsVisibleInPanel());
  for (int i = 0; i < 3; ++i) Scroll(-500);
  EXPECT_FLOAT_EQ(Screen::scroll_offset_y, Screen::SCROLL_LIMIT_TOP);
  EXPECT_FALSE(Chose());
}

TEST_F(EventScreenTest, AnOpenEventsNameOpensItsWindowWhichHoldsTheListUntilClosed) {
  struct Case {
    int event;
    std::vector<std::pair<int, int>> slots;
    const char* lives;
  };
  const std::vector<Case> cases = {
      {0, {}, "plane_num_5"}, {3, {{32, 2}}, "plane_num_1"}, {8, {{63, 511}}, "plane_num_3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    for (int slot = 30; slot <= 65; ++slot) Data().Set(slot, 0);
    SetSlots(c.slots);
    Open();
    // Bring the row to the middle of the window.
    if (c.event > 0) Scroll(170.0f * static_cast<float>(c.event));
    // The plate's position is projected now, after the scroll, so the tap follows the row to its
    // new place.
    TapPlate(c.event);
    ASSERT_TRUE(Screen::descriptive_flg);
    EXPECT_EQ(Screen::get_event_no(), c.event);
    EXPECT_EQ(Picture(Screen::message_window[3]), "descriptive_text_" + std::to_string(c.event));
    EXPECT_EQ(Picture(Screen::message_window_parts[3]), c.lives);
    for (int part : {0, 1, 2, 3, 6}) EXPECT_TRUE(Shown(Screen::message_window[static_cast<size_t>(part)])) << part;
    EXPECT_FALSE(Shown(Screen::message_window[4])) << "no yes or no";
    // The trophy's collider is off while the window is open, so a tap on the window cannot also
    // hit the list under it; closing brings it back.
    EXPECT_FALSE(ColliderOn(Trophy(c.event, 0)));

    const float scroll = Screen::scroll_offset_y;
    Scroll(100);
    EXPECT_FLOAT_EQ(Screen::scroll_offset_y, scroll) << "the list stands still under the window";
    EXPECT_FALSE(Chose());

    log.Clear();
    ASSERT_TRUE(TapFixed("message_window6"));
    EXPECT_TRUE(log.Contains("check_descriptive_button "));
    EXPECT_FALSE(Screen::descriptive_flg);
    EXPECT_FALSE(Shown(Screen::message_window[0]));
    EXPECT_TRUE(ColliderOn(Trophy(c.event, 0)));
    EXPECT_FALSE(Chose()) << "the closing tap chooses nothing below it";
  }
}

TEST_F(EventScreenTest, TheBackButtonAsksForTheTitle) {
  Open();
  EXPECT_FALSE(Screen::return_title());
  ASSERT_TRUE(TapFixed("back_button_spr"));
  EXPECT_TRUE(Screen::return_title());
  EXPECT_FALSE(Chose());
}

}  // namespace
