#pragma once
#include "engine/core/Math.h"
#include "game/player/AttackBase.h"

namespace game {

// The beam mine, left behind to linger.
// Completed later; for now it fires nothing and says so once in the log.
class BeamMine : public AttackBase {
 public:
  void InitEachClass() override;
};

}  // namespace game
