/*
 * Lets the player win only by outlasting a 60-second clock while attacks are barred; death loses.
 */
#include "game/events/Event07.h"

#include "game/core/GameManager.h"
#include "game/player/EventPlayerController.h"
#include "game/screens/pame_interface.h"

namespace game {

namespace {
using Bit = EventPlayerController::EVENT_LIMIT;
}  // namespace

void Event07::EachInit() {
  enemyTable = {11, 12, 13, 14, 15, 16};
  limitTime = 60;
  limitPlayer = Bit::NO_ATTACK | Bit::NO_SUB;
  pame_interface::infomation_disp(pame_interface::DISP_MODE::INFO_TIME, true);
}

void Event07::EachUpdate() {
  ClearTimeLimit();
  GameOverDestroyPlayer();
}

// Called from Limit, after the base has handed out the default lives, so three per ship is what
// the mission starts with.
void Event07::EachLimit() {
  GameManager::SetPlayerLife(0, 3);
  GameManager::SetPlayerLife(1, 3);
  GameManager::SetPlayerLife(2, 3);
}

}  // namespace game
