/*
 * Clamps the game manager's weapon level to 0..5, which bounds Tier to 0..2.
 */
#include "game/player/SubWeaponLevel.h"

#include <algorithm>

#include "game/core/GameManager.h"

namespace game {

int SubWeaponLevel::Read() { return std::clamp(GameManager::GetWeaponLevel(), 0, MAX); }

}  // namespace game
