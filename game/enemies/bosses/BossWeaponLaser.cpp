#include "game/enemies/bosses/BossWeaponLaser.h"

namespace game {

void BossWeaponLaser::UpdateMain() {}

void BossWeaponLaser::OrderAttack() {}

}  // namespace game
