#pragma once
#include "game/enemies/bosses/BossWeaponBase.h"

namespace game {

// Bursts of attackNumHorming homing missiles, ATTACK_CONTINUE_TIME apart.
class BossWeaponMissile : public BossWeaponBase {
 public:
  static constexpr float ATTACK_CONTINUE_TIME = 0.2f;

  void EachStart() override;
  // A burst count below 1 counts as 1, so a burst always ends.
  void UpdateMain() override;
  void OrderAttack() override;

  float attackContinueTime = 0.0f;
  int attackCount = 0;
};

}  // namespace game
