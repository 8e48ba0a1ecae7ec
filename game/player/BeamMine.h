#pragma once
#include "engine/core/Math.h"
#include "game/player/AttackBase.h"

namespace game {

// The beam mine: left where it was made, it hurts what touches it every third frame for 3 s,
// then shrinks away.
class BeamMine : public AttackBase {
 public:
  static constexpr float LIFE_TIME = 3.0f;

  BeamMine() { attackPoint = 1; }
  void InitEachClass() override;
  void UpdateEachClass() override;
  void OnTriggerStay(engine::Collider& other) override;

  float time = 0;  // its age
  engine::Vector3 initScale{1, 1, 1};
};

}  // namespace game
