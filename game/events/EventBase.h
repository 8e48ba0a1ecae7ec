#pragma once
#include <vector>

namespace game {

// Base of the ten event missions. So far only what the game-state hub reads; the missions'
// rules are completed later.
class EventBase {
 public:
  // Menu index of each mission.
  struct EVENT_MISSION {
    enum : int {
      EVENT_08,
      EVENT_05,
      EVENT_02,
      EVENT_03,
      EVENT_09,
      EVENT_10,
      EVENT_06,
      EVENT_04,
      EVENT_07,
      EVENT_01,
      MAX
    };
  };

  virtual ~EventBase() = default;

  // The mission's formation table, shared with the event wave scheduler.
  virtual const std::vector<int>& GetEventEnemyTable() const { return enemyTable; }
  // Remaining time in seconds.
  virtual float GetTimer() const { return time; }

 protected:
  std::vector<int> enemyTable;
  float time = 0;
};

}  // namespace game
