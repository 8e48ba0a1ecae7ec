#pragma once
#include "engine/core/Math.h"
#include "game/player/AttackBase.h"

namespace game {

// The ring laser, a growing ring.
// Completed later; for now it fires nothing and says so once in the log.
class RingLaser : public AttackBase {
 public:
  void InitEachClass() override;
};

}  // namespace game
