#include "game/enemies/bosses/BossWeaponCharge.h"

namespace game {

void BossWeaponCharge::UpdateMain() {}

void BossWeaponCharge::OrderAttack() {}

}  // namespace game
