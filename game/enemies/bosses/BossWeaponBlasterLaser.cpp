#include "game/enemies/bosses/BossWeaponBlasterLaser.h"

namespace game {

void BossWeaponBlasterLaser::UpdateMain() {}

void BossWeaponBlasterLaser::OrderAttack() {}

}  // namespace game
