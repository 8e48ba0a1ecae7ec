#pragma once
#include "engine/core/Math.h"
#include "game/player/AttackBase.h"

namespace game {

// The thunder laser, a fan of beams held on the ship for a while.
// Completed later; for now it fires nothing and says so once in the log.
class ThunderLaser01 : public AttackBase {
 public:
  // Number of beams and lifetime in seconds (called by the gun).
  void Init(int num, float time);
  void InitEachClass() override;
  void UpdateEachClass() override;
  // The gun ends it when the ship leaves the front.
  void MyDestroy() override;

 private:
  float lifeTime = 0;
};

}  // namespace game
