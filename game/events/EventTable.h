#pragma once
#include <array>
#include <memory>

#include "game/core/PlayerData.h"
#include "game/events/EventBase.h"

namespace game {

// The numberings of an event mission, one row per event, so that they cannot drift apart.
struct EventRow {
  // Row on the select screen, argument of GameManager::SetEvent, and save slot EVENT_0 + index.
  int menuIndex;
  // The mission's class: Event01 .. Event10.
  int missionNumber;
  // The OPEN_EVENT_DATA bit that announces the event has opened; 0 for event 0, which is open
  // from the start and never announced.
  int newsBit;
};

// The ten events by menu index, and the event word kept in each event's save slot.
//
// Choosing a mission (the event select screen, or any scripted start): while the active scene is
// "eventselect", GameManager::SetEvent(menuIndex) makes the mission, then
// GameManager::SetGameLevel(level 0..4) stores the event difficulty, then ask for the scene
// "event" (GameManager::ChangeScene). The event scene plays GameManager::GetEventClass() at
// GameManager::GetGameLevel() and records a clear in the mission's row.
class EventTable {
 public:
  static constexpr int EVENT_NUM = EventBase::EVENT_MISSION::MAX;
  static constexpr int LEVEL_NUM = 5;
  // Bits of an event word: cleared at level L is 1 << L; open is 32.
  static constexpr int OPEN_BIT = 1 << LEVEL_NUM;
  static constexpr int ClearBit(int level) { return 1 << level; }

  using Mission = EventBase::EVENT_MISSION;
  // The last event's news bit has no name of its own among the save's news bits.
  static constexpr int kOpenEvent10 = 1 << 20;
  static constexpr std::array<EventRow, EVENT_NUM> kRows = {{
      {.menuIndex = Mission::EVENT_08, .missionNumber = 8, .newsBit = 0},
      {.menuIndex = Mission::EVENT_05, .missionNumber = 5, .newsBit = PlayerData::OPEN_EVENT_2},
      {.menuIndex = Mission::EVENT_02, .missionNumber = 2, .newsBit = PlayerData::OPEN_EVENT_3},
      {.menuIndex = Mission::EVENT_03, .missionNumber = 3, .newsBit = PlayerData::OPEN_EVENT_4},
      {.menuIndex = Mission::EVENT_09, .missionNumber = 9, .newsBit = PlayerData::OPEN_EVENT_5},
      {.menuIndex = Mission::EVENT_10, .missionNumber = 10, .newsBit = PlayerData::OPEN_EVENT_6},
      {.menuIndex = Mission::EVENT_06, .missionNumber = 6, .newsBit = PlayerData::OPEN_EVENT_7},
      {.menuIndex = Mission::EVENT_04, .missionNumber = 4, .newsBit = PlayerData::OPEN_EVENT_8},
      {.menuIndex = Mission::EVENT_07, .missionNumber = 7, .newsBit = PlayerData::OPEN_EVENT_9},
      {.menuIndex = Mission::EVENT_01, .missionNumber = 1, .newsBit = kOpenEvent10},
  }};

  static constexpr bool IsEvent(int menuIndex) { return menuIndex >= 0 && menuIndex < EVENT_NUM; }
  static constexpr bool IsLevel(int level) { return level >= 0 && level < LEVEL_NUM; }
  // The row of an event; any other number reads as the last row (Event01), as SetEvent makes.
  static constexpr const EventRow& Row(int menuIndex) { return kRows[IsEvent(menuIndex) ? menuIndex : EVENT_NUM - 1]; }
  static constexpr int SaveSlot(int menuIndex) { return PlayerData::DATA_KEY::EVENT_0 + Row(menuIndex).menuIndex; }

  // A new mission of the event's class, knowing its menu index; any other number makes Event01.
  static std::unique_ptr<EventBase> CreateMission(int menuIndex);
};

}  // namespace game
