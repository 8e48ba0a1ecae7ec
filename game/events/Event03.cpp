/*
 * Makes the clock the goal: lasting 60 seconds wins and death loses, with no kill target.
 */
#include "game/events/Event03.h"

#include "game/core/GameManager.h"
#include "game/player/EventPlayerController.h"
#include "game/screens/pame_interface.h"

namespace game {

namespace {
using Bit = EventPlayerController::EVENT_LIMIT;
}  // namespace

void Event03::EachInit() {
  enemyTable = {5, 6, 7, 8, 9, 10};
  limitTime = 60;
  limitPlayer = Bit::NO_SUB | Bit::NO_OPTION | Bit::NO_MAIN;
  pame_interface::infomation_disp(pame_interface::DISP_MODE::INFO_TIME, true);
}

void Event03::EachUpdate() {
  ClearTimeLimit();
  GameOverDestroyPlayer();
}

// Runs after EventBase::Init has given every ship full lives, so these values replace them and
// leave only ship 0 with a life.
void Event03::EachLimit() {
  GameManager::SetPlayerLife(0, 1);
  GameManager::SetPlayerLife(1, 0);
  GameManager::SetPlayerLife(2, 0);
}

}  // namespace game
