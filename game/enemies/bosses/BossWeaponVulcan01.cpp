#include "game/enemies/bosses/BossWeaponVulcan01.h"

namespace game {

void BossWeaponVulcan01::UpdateMain() {}

void BossWeaponVulcan01::OrderAttack() {}

}  // namespace game
