#pragma once
#include "game/enemies/bosses/BossWeaponBase.h"

namespace game {

// A fan of bullets centred on the mount's heading.
class BossWeaponVulcan01 : public BossWeaponBase {
 public:
  void UpdateMain() override;
  void OrderAttack() override;

  float deg2Rad = 0.017453292f;
};

}  // namespace game
