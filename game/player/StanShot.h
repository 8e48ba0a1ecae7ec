#pragma once
#include "engine/core/Math.h"
#include "game/player/AttackBase.h"

namespace game {

// The stun shot, stopping the enemies it passes.
// Completed later; for now it fires nothing and says so once in the log.
class StanShot : public AttackBase {
 public:
  void InitEachClass() override;
};

}  // namespace game
