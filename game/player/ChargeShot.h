#pragma once
#include "game/player/AttackBase.h"

namespace game {

// The ship's charge shot: pierces, damaging each enemy once as it enters it, and is tested for
// leaving the field every frame.
class ChargeShot : public AttackBase {
 public:
  ChargeShot() { attackPoint = 1; }

  void InitEachClass() override;
  void UpdateEachClass() override;
  void OnTriggerEnter(engine::Collider& other) override;

  float time = 0;
};

}  // namespace game
