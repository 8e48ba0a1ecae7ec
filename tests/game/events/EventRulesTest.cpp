/*
 * Checks the rules of the event missions without loading the event scene. A mission is made
 * current through GameManager, set up by Init and then moved on by a game step followed by Update,
 * which raises the clear and game-over flags. Kills, lives, the weapon and the HUD's time display
 * are shared game state outside the mission, so the tests prepare them first and read them back
 * afterwards. Once a flag is up, later updates no longer bring the opposite result, so the order
 * of events within a single frame matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerData.h"
#include "game/events/Event01.h"
#include "game/events/Event02.h"
#include "game/events/Event03.h"
#include "game/events/Event04.h"
#include "game/events/Event05.h"
#include "game/events/Event06.h"
#include "game/events/Event07.h"
#include "game/events/Event08.h"
#include "game/events/Event09.h"
#include "game/events/Event10.h"
#include "game/events/EventTable.h"
#include "game/screens/pame_interface.h"
#include "tests/support/GameFixture.h"

namespace {

using game::EventBase;
using game::GameManager;
using HUD = game::pame_interface;

// Differs from the end mark -1 and from the formation numbers, which start at 0, so it can't be
// taken for a real table entry.
constexpr int kRandom = -2;  // the table is drawn: three of 11..16, then the end mark

// The rule steps run one frame of game time after another, as the event scene runs them.
class EventRulesTest : public testsupport::GameFixture {
 protected:
  // One frame: the clocks advance, then the mission's rules run once.
  void Frame(EventBase& mission, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // The step comes first, so that Update takes the time of this frame off the mission's clock.
      Step();
      mission.Update();
    }
  }
  // Chooses a mission and sets it up as the scene would. GameManager owns it, so the reference
  // should be used only until another event is chosen.
  EventBase& Start(int menuIndex) {
    GameManager::SetEvent(menuIndex);
    EventBase* mission = GameManager::GetEventClass();
    mission->Init();
    return *mission;
  }
};

TEST_F(EventRulesTest, TheThreeNumberingsOfEveryEventStayTogether) {
  // Menu index -> mission class, as the select screen lists them; news bits 12..20 for 1..9.
  const std::vector<const std::type_info*> classes = {
      &typeid(game::Event08), &typeid(game::Event05), &typeid(game::Event02), &typeid(game::Event03),
      &typeid(game::Event09), &typeid(game::Event10), &typeid(game::Event06), &typeid(game::Event04),
      &typeid(game::Event07), &typeid(game::Event01)};
  // In menu order and matching the classes above: menu index 0 is Event08 and so mission 8, index
  // 9 is Event01 and so mission 1.
  const int missionNumbers[] = {8, 5, 2, 3, 9, 10, 6, 4, 7, 1};
  for (int event = 0; event < game::EventTable::EVENT_NUM; ++event) {
    SCOPED_TRACE(event);
    const game::EventRow& row = game::EventTable::Row(event);
    EXPECT_EQ(row.menuIndex, event);
    EXPECT_EQ(row.missionNumber, missionNumbers[event]);
    // Event 0 has no news bit; event 1 gives 1 << 12 and event 9 gives 1 << 20.
    EXPECT_EQ(row.newsBit, event == 0 ? 0 : 1 << (11 + event));
    EXPECT_EQ(game::EventTable::SaveSlot(event), 40 + event);
    GameManager::SetEvent(event);
    const EventBase* mission = GameManager::GetEventClass();
    // The object is dereferenced so that typeid gives the class of the mission itself and not
    // EventBase.
    EXPECT_EQ(typeid(*mission), *classes[static_cast<size_t>(event)]);
    EXPECT_EQ(mission->GetMenuIndex(), event);
  }
  // Any other number plays the last event and records it as such.
  for (int stray : {-1, 10, 12}) {
    GameManager::SetEvent(stray);
    EXPECT_EQ(typeid(*GameManager::GetEventClass()), typeid(game::Event01)) << stray;
    EXPECT_EQ(GameManager::GetEventClass()->GetMenuIndex(), 9) << stray;
  }
}

TEST_F(EventRulesTest, EachMissionSetsUpItsTableNumbersLimitsWeaponAndLives) {
  // What is expected right after Init. A 0 in clearEnemies or limitTime means that the mission has
  // no kill target or no clock.
  struct Case {
    int menu;
    std::vector<int> table;  // {kRandom} for the drawn ones
    int clearEnemies;
    float limitTime;
    int limitPlayer;
    int weapon;
    std::array<int, 3> lives;
    bool timeShown;
  };
  // One row for each menu index, in order. The rows with a 60 s clock have no end mark in their
  // table, while the tables of the others end in -1.
  const std::vector<Case> cases = {
      {0, {kRandom}, 0, 0, 0x4E, 6, {5, 0, 0}, false},
      {1, {17, 19, 21, -1}, 0, 0, 0xA2, 0, {5, 5, 5}, false},
      {2, {0, 1, 2, 3, 4}, 200, 60, 0x02, 0, {5, 5, 5}, true},
      {3, {5, 6, 7, 8, 9, 10}, 0, 60, 0x4A, 0, {1, 0, 0}, true},
      {4, {kRandom}, 0, 0, 0x4E, 4, {5, 0, 0}, false},
      {5, {kRandom}, 0, 0, 0x4E, 5, {5, 0, 0}, false},
      {6, {11, 12, 13, 14, 15, 16}, 200, 60, 0x02, 0, {5, 5, 5}, true},
      {7, {18, 20, 21, -1}, 0, 0, 0xA2, 0, {5, 5, 5}, false},
      {8, {11, 12, 13, 14, 15, 16}, 0, 60, 0x03, 0, {3, 3, 3}, true},
      {9, {23, 24, 25, 26, 27, 28, 29, 22, -1}, 8, 0, 0x02, 0, {5, 5, 5}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu);
    // What the stage set-up leaves: a weapon of the last run, lives of the last stage, no timer.
    GameManager::SetWeapon(3);
    // No row expects 2 lives or weapon 3, so a mission that left either as it was would fail
    // below.
    for (int ship = 0; ship < 3; ++ship) GameManager::SetPlayerLife(ship, 2);
    HUD::infomation_disp(HUD::DISP_MODE::INFO_TIME, false);
    const EventBase& mission = Start(c.menu);
    // For a drawn table only the length and the end mark are fixed; the range and the absence of
    // repeats have their own test.
    if (c.table == std::vector<int>{kRandom}) {
      ASSERT_EQ(mission.GetEventEnemyTable().size(), 4u);
      EXPECT_EQ(mission.GetEventEnemyTable()[3], -1);
    } else {
      EXPECT_EQ(mission.GetEventEnemyTable(), c.table);
    }
    EXPECT_EQ(mission.GetClearEnemyCount(), c.clearEnemies);
    EXPECT_FLOAT_EQ(mission.GetLimitTime(), c.limitTime);
    EXPECT_FLOAT_EQ(mission.GetTimer(), c.limitTime) << "the timer starts full";
    EXPECT_EQ(mission.GetPlayerLimit(), c.limitPlayer);
    EXPECT_EQ(GameManager::GetWeapon(), c.weapon);
    EXPECT_EQ(GameManager::GetWeaponLevel(), 0);
    for (int ship = 0; ship < 3; ++ship) EXPECT_EQ(GameManager::GetPlayerLife(ship), c.lives[ship]) << ship;
    EXPECT_EQ(HUD::is_infomation_disp(HUD::DISP_MODE::INFO_TIME), c.timeShown);
    // Limits of 0 must not count as reached at once: a mission without a kill target is not
    // cleared by its 0 kills.
    EXPECT_FALSE(mission.IsClear());
    EXPECT_FALSE(mission.IsGameOver());
  }
  // The boss rush switches the timer off even when something left it on.
  HUD::infomation_disp(HUD::DISP_MODE::INFO_TIME, true);
  Start(9);
  EXPECT_FALSE(HUD::is_infomation_disp(HUD::DISP_MODE::INFO_TIME));
}

TEST_F(EventRulesTest, TheRandomTableHoldsThreeDifferentSmallFormationsThenItsEnd) {
  // Gathers the draws of 300 seeds for three missions, 900 tables in all, so that a formation
  // which is never drawn shows up at the end.
  std::set<int> seen;
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    // A fixed seed makes a failing draw repeatable, and the message below names it.
    engine::Random::InitState(seed);
    for (int menu : {0, 4, 5}) {
      const std::vector<int>& table = Start(menu).GetEventEnemyTable();
      ASSERT_EQ(table.size(), 4u);
      EXPECT_EQ(table[3], -1);
      // A set drops repeats: a draw of 12, 15, 12 would leave two entries and fail the size check.
      const std::set<int> drawn(table.begin(), table.begin() + 3);
      EXPECT_EQ(drawn.size(), 3u) << "seed " << seed << ": a formation came twice";
      for (int pattern : drawn) {
        EXPECT_GE(pattern, 11);
        EXPECT_LE(pattern, 16);
      }
      seen.insert(drawn.begin(), drawn.end());
    }
  }
  EXPECT_EQ(seen, (std::set<int>{11, 12, 13, 14, 15, 16})) << "both ends of 11..16 are drawn";
}

TEST_F(EventRulesTest, AKillCountClearsAtItsTargetEvenBeforeTheTableEnds) {
  EventBase& rush = Start(9);  // eight destroyed enemies
  // Seven kills are one short of the target, so the eighth alone must make the difference.
  for (int kill = 0; kill < 7; ++kill) GameManager::AddDeathEnemyCount();
  Frame(rush);
  EXPECT_FALSE(rush.IsClear());
  GameManager::AddDeathEnemyCount();
  Frame(rush);
  EXPECT_TRUE(rush.IsClear());
  // Ending the table fills it with -1, so another number in front shows that the kills alone
  // brought the clear.
  EXPECT_NE(rush.GetEventEnemyTable().front(), -1) << "the table had not ended";
}

TEST_F(EventRulesTest, SurvivingTheTimeClearsAndTheClockStopsAtZero) {
  EventBase& survive = Start(3);  // 60 s on one life point
  // 3599 frames leave 1/60 s on the clock, so the next single frame is the one that decides.
  Frame(survive, 60 * 60 - 1);
  EXPECT_FALSE(survive.IsClear());
  EXPECT_GT(survive.GetTimer(), 0.0f);
  Frame(survive);
  EXPECT_TRUE(survive.IsClear());
  EXPECT_FLOAT_EQ(survive.GetTimer(), 0.0f);
  Frame(survive, 10);
  EXPECT_FLOAT_EQ(survive.GetTimer(), 0.0f);
  EXPECT_FALSE(survive.IsGameOver());
}

TEST_F(EventRulesTest, OneHitOnTheOnlyLifePointFailsTheSurvival) {
  EventBase& survive = Start(3);
  Frame(survive, 30);
  // The mission starts with lives 1, 0, 0, so this one point takes the last ship.
  GameManager::AddPlayerLife(0, -1);
  Frame(survive);
  EXPECT_TRUE(survive.IsGameOver());
  EXPECT_FALSE(survive.IsClear());
  const float stopped = survive.GetTimer();
  // If the rules still ran, these 30 frames would take half a second off the clock.
  Frame(survive, 30);
  EXPECT_FLOAT_EQ(survive.GetTimer(), stopped) << "a failed mission runs no rule any more";
}

TEST_F(EventRulesTest, TheKillTargetReachedAsTheTimeRunsOutGivesBothFlags) {
  EventBase& hunt = Start(2);  // 200 kills within 60 s
  Frame(hunt, 60 * 60 - 1);
  // The kills are added with one frame left, so the same Update sees both the full count and the
  // clock at zero. Done a frame earlier, the clear would have stopped the rules before the time
  // ran out.
  for (int kill = 0; kill < 200; ++kill) GameManager::AddDeathEnemyCount();
  Frame(hunt);
  // The scene asks for the clear first, so the mission is won.
  EXPECT_TRUE(hunt.IsClear());
  EXPECT_TRUE(hunt.IsGameOver());
}

TEST_F(EventRulesTest, LosingEveryShipFailsAndOneShipLeftDoesNot) {
  EventBase& mission = Start(1);
  GameManager::SetPlayerLife(0, 0);
  GameManager::SetPlayerLife(1, 0);
  Frame(mission);
  EXPECT_FALSE(mission.IsGameOver());
  GameManager::SetPlayerLife(2, 0);
  Frame(mission);
  EXPECT_TRUE(mission.IsGameOver());
}

TEST_F(EventRulesTest, TheEndOfTheTableClearsAndAClearedMissionKeepsTheShipsSafe) {
  EventBase& mission = Start(7);
  Frame(mission);
  EXPECT_FALSE(mission.IsClear());
  // Overwrites each entry with the end mark and keeps the length; the clear flag follows only with
  // the next Update.
  mission.EndEnemyTable();
  EXPECT_EQ(mission.GetEventEnemyTable(), (std::vector<int>{-1, -1, -1, -1}));
  Frame(mission);
  ASSERT_TRUE(mission.IsClear());
  Frame(mission);
  GameManager::AddPlayerLife(0, -3);
  EXPECT_EQ(GameManager::GetPlayerLife(0), 5) << "a cleared mission lets nothing hurt the ships";
  // AddPlayerLife is held back after the clear, so the lives are set to 0 directly to make the
  // case that would fail a running mission.
  GameManager::SetPlayerLife(0, 0);
  GameManager::SetPlayerLife(1, 0);
  GameManager::SetPlayerLife(2, 0);
  Frame(mission);
  EXPECT_FALSE(mission.IsGameOver()) << "no failure after the clear";
}

// A mission that runs both time steps in one frame, as a survival with a deadline would.
class BothClocksMission : public EventBase {
 public:
  // Init fills the timer from the limit set here, so the mission starts with 10 s.
  void EachInit() override { limitTime = 10; }
  void EachUpdate() override {
    GameOverTimeLimit();
    ClearTimeLimit();
  }
};

// Both steps work on the same clock. If each took the frame's time off, 60 frames would cost 2 s
// and leave 8 instead of 9.
TEST_F(EventRulesTest, TheTwoTimeStepsCountAFrameOnce) {
  // Ownership passes to GameManager, so the mission is fetched back from there.
  GameManager::SetEventClass(std::make_unique<BothClocksMission>());
  EventBase& mission = *GameManager::GetEventClass();
  mission.Init();
  Frame(mission, 60);
  EXPECT_NEAR(mission.GetTimer(), 9.0f, 1e-3f) << "one second of play is one second off the clock";
  // With the 60 frames before, these 540 make up the full 10 s, and each step raises its own flag
  // at zero.
  Frame(mission, 9 * 60);
  EXPECT_TRUE(mission.IsGameOver());
  EXPECT_TRUE(mission.IsClear());
}

TEST_F(EventRulesTest, AStartedAgainMissionStartsFromScratch) {
  EventBase& mission = Start(7);
  mission.EndEnemyTable();
  Frame(mission);
  ASSERT_TRUE(mission.IsClear());
  // Init runs on the used object, so it has to clear the flags and refill the table that
  // EndEnemyTable overwrote.
  mission.Init();  // the pause menu's restart reloads the scene with the same mission
  EXPECT_FALSE(mission.IsClear());
  EXPECT_EQ(mission.GetEventEnemyTable(), (std::vector<int>{18, 20, 21, -1}));
  EventBase& survive = Start(3);
  // 600 frames take 10 s off, so a timer that was not refilled would show 50.
  Frame(survive, 600);
  survive.Init();
  EXPECT_FLOAT_EQ(survive.GetTimer(), 60.0f);
}

}  // namespace
