/*
 * Sets a kill target against a clock: 200 destroyed enemies win, while death or the end of 60
 * seconds loses.
 */
#include "game/events/Event02.h"

#include "game/player/EventPlayerController.h"
#include "game/screens/pame_interface.h"

namespace game {

namespace {
using Bit = EventPlayerController::EVENT_LIMIT;
}  // namespace

void Event02::EachInit() {
  enemyTable = {0, 1, 2, 3, 4};
  clearEnemyCount = 200;
  // EventBase::Init copies this into the running clock after EachInit returns.
  limitTime = 60;
  limitPlayer = Bit::NO_SUB;
  pame_interface::infomation_disp(pame_interface::DISP_MODE::INFO_TIME, true);
}

void Event02::EachUpdate() {
  ClearDestroyEnemy();
  GameOverDestroyPlayer();
  GameOverTimeLimit();
}

}  // namespace game
