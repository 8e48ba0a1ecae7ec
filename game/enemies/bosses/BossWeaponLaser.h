#pragma once
#include "game/enemies/bosses/BossWeaponBase.h"

namespace game {

class BossWeaponLaser : public BossWeaponBase {
 public:
  void UpdateMain() override;
  void OrderAttack() override;
};

}  // namespace game
