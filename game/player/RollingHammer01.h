#pragma once
#include "engine/core/Math.h"
#include "game/player/AttackBase.h"

namespace game {

// The rolling hammers, circling the ship.
// Completed later; for now it fires nothing and says so once in the log.
class RollingHammer01 : public AttackBase {
 public:
  void InitEachClass() override;
  // The gun ends it when the ship leaves the front.
  void MyDestroy() override;
};

}  // namespace game
