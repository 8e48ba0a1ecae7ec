#pragma once
#include "engine/core/Math.h"
#include "game/player/AttackBase.h"

namespace game {

// The robot's bomb.
// Completed later; for now it fires nothing and says so once in the log.
class Bomb : public AttackBase {
 public:
  void InitEachClass() override;
};

}  // namespace game
