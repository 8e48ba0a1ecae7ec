#include "game/enemies/bosses/BossWeaponRing.h"

namespace game {

void BossWeaponRing::UpdateMain() {}

void BossWeaponRing::OrderAttack() {}

}  // namespace game
