#pragma once
#include "engine/core/Math.h"
#include "game/player/AttackBase.h"

namespace game {

// The boomerang, out and back to the gun.
// Completed later; for now it fires nothing and says so once in the log.
class BoomerangShot : public AttackBase {
 public:
  // Attack power and launch angle in degrees (called by the gun).
  void Set(float ap, float angle);
  void InitEachClass() override;
};

}  // namespace game
