#pragma once

#include "game/enemies/EnemyGenerator.h"

namespace game {

// The wave scheduler of the event missions, on the scene object "EventEnemyGenerator": plays the
// current mission's formation table in order (no mid-bosses, no stopper, no boss entrance, no
// experience). A table without an end mark repeats; at the end mark the mission's table becomes
// all end marks and the scheduler removes itself.
class EventEnemyGenerator : public EnemyGenerator {
 public:
  static constexpr const char* kObjectName = "EventEnemyGenerator";

  // The mission's table as pairs {enemy type, formation}; {-1, -1} for the end mark.
  void EachAwake() override;
  // No stopper to look for.
  void EachStart() override;
  void EachUpdate() override;

 private:
  bool IsEndMark(int entry) const;
};

}  // namespace game
