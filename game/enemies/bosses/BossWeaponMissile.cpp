#include "game/enemies/bosses/BossWeaponMissile.h"

namespace game {

void BossWeaponMissile::UpdateMain() {}

void BossWeaponMissile::OrderAttack() {}

}  // namespace game
