#pragma once
#include "game/enemies/bosses/BossWeaponBase.h"

namespace game {

// A fan of bullets centred on the line to the player.
class BossWeaponVulcan00 : public BossWeaponBase {
 public:
  void UpdateMain() override;
  void OrderAttack() override;

  float deg2Rad = 0.017453292f;
};

}  // namespace game
