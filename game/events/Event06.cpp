/*
 * Asks for 200 kills in 60 seconds from formations 11 to 16. EachInit sets both numbers, and
 * EachUpdate checks the kills, the player's death and the clock.
 */
#include "game/events/Event06.h"

#include "game/player/EventPlayerController.h"
#include "game/screens/pame_interface.h"

namespace game {

namespace {
using Bit = EventPlayerController::EVENT_LIMIT;
}  // namespace

void Event06::EachInit() {
  enemyTable = {11, 12, 13, 14, 15, 16};
  clearEnemyCount = 200;
  limitTime = 60;
  limitPlayer = Bit::NO_SUB;
  pame_interface::infomation_disp(pame_interface::DISP_MODE::INFO_TIME, true);
}

void Event06::EachUpdate() {
  ClearDestroyEnemy();
  GameOverDestroyPlayer();
  GameOverTimeLimit();
}

}  // namespace game
