/*
 * Plays three randomly drawn formations to their end, with a fixed weapon and a single ship.
 */
#include "game/events/Event09.h"

#include "game/core/GameManager.h"
#include "game/player/EventPlayerController.h"
#include "game/player/PlayerGun.h"

namespace game {

namespace {
using Bit = EventPlayerController::EVENT_LIMIT;
}  // namespace

void Event09::EachInit() {
  SetRandomEnemyTable();
  limitPlayer = Bit::NO_SUB | Bit::NO_CHARGE | Bit::NO_OPTION | Bit::NO_MAIN;
}

void Event09::EachUpdate() {
  ClearEndEnemyGroup();
  GameOverDestroyPlayer();
}

// Ship 0 is not set here: it keeps the PLAYER_LIFE_INIT that EventBase::Init gave it.
void Event09::EachLimit() {
  GameManager::SetWeapon(PlayerGun::SUB_WEAPON_TYPE::BOOMERANG_SHOT);
  GameManager::SetPlayerLife(1, 0);
  GameManager::SetPlayerLife(2, 0);
}

}  // namespace game
