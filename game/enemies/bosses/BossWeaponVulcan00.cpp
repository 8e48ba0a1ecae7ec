#include "game/enemies/bosses/BossWeaponVulcan00.h"

namespace game {

void BossWeaponVulcan00::UpdateMain() {}

void BossWeaponVulcan00::OrderAttack() {}

}  // namespace game
