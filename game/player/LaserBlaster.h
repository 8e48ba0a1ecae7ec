#pragma once
#include "engine/core/Math.h"
#include "game/player/AttackBase.h"

namespace game {

// The laser blaster, a beam that stays on the ship.
// Completed later; for now it fires nothing and says so once in the log.
class LaserBlaster : public AttackBase {
 public:
  void InitEachClass() override;
  // The gun ends it when the ship leaves the front.
  void MyDestroy() override;
};

}  // namespace game
