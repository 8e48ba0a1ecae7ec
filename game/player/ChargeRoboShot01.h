#pragma once
#include "game/player/AttackBase.h"

namespace game {

// Robot 1's fan bullet: pierces like the ship's charge shot, damaging each enemy once as it
// enters it, and is tested for leaving the field every 0.2 s.
class ChargeRoboShot01 : public AttackBase {
 public:
  static constexpr float SCREEN_OUT_CHECK_TIME = 0.2f;

  ChargeRoboShot01() { attackPoint = 1; }

  void InitEachClass() override;
  void UpdateEachClass() override;
  void OnTriggerEnter(engine::Collider& other) override;

  float time = 0;
};

}  // namespace game
