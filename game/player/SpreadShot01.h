#pragma once
#include "engine/core/Math.h"
#include "game/player/AttackBase.h"

namespace game {

// The spread shot, bursting on its first hit.
// Completed later; for now it fires nothing and says so once in the log.
class SpreadShot01 : public AttackBase {
 public:
  // Flies along the direction (called by the gun).
  void SetData(engine::Vector3 direction);
  void InitEachClass() override;
};

}  // namespace game
