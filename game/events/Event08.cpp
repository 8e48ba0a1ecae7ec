/*
 * Plays three randomly drawn formations to their end, with a fixed weapon and a single ship.
 */
#include "game/events/Event08.h"

#include "game/core/GameManager.h"
#include "game/player/EventPlayerController.h"
#include "game/player/PlayerGun.h"

namespace game {

namespace {
using Bit = EventPlayerController::EVENT_LIMIT;
}  // namespace

void Event08::EachInit() {
  SetRandomEnemyTable();
  limitPlayer = Bit::NO_SUB | Bit::NO_CHARGE | Bit::NO_OPTION | Bit::NO_MAIN;
}

void Event08::EachUpdate() {
  ClearEndEnemyGroup();
  GameOverDestroyPlayer();
}

// Limit has just set weapon 0, so the weapon must be chosen here; set in EachInit, it would be
// overwritten.
void Event08::EachLimit() {
  GameManager::SetWeapon(PlayerGun::SUB_WEAPON_TYPE::THUNDER_LASER);
  GameManager::SetPlayerLife(0, GameManager::PLAYER_LIFE_INIT);
  GameManager::SetPlayerLife(1, 0);
  GameManager::SetPlayerLife(2, 0);
}

}  // namespace game
