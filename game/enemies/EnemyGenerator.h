#pragma once

#include "engine/core/Component.h"

namespace game {

// The stage's wave scheduler. So far only what the game-state hub reads; the schedule itself is
// completed later.
class EnemyGenerator : public engine::Behaviour {
 public:
  // Index of the next schedule entry.
  int GetTableNumber() const { return tableNumber; }
  // Enemy type of the stage boss.
  int GetBossType() const { return bossType; }
  // Pauses the waves for a moment.
  void WaitGenerator();

 protected:
  int tableNumber = 0;
  int bossType = 0;
};

}  // namespace game
