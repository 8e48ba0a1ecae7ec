#pragma once
#include "game/enemies/bosses/BossWeaponBase.h"

namespace game {

// A charge ball that hangs at the muzzle, then launches along the mount's forward.
class BossWeaponCharge : public BossWeaponBase {
 public:
  void UpdateMain() override;
  void OrderAttack() override;
};

}  // namespace game
