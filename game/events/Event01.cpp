/*
 * Runs through eight boss formations with no clock: the mission is won on the eighth destroyed
 * enemy and lost when the player is dead. EachInit sets the numbers that the rule steps in
 * EachUpdate test.
 */
#include "game/events/Event01.h"

#include "game/enemies/EnemyGenerator.h"
#include "game/player/EventPlayerController.h"
#include "game/screens/pame_interface.h"

namespace game {

namespace {
using Bit = EventPlayerController::EVENT_LIMIT;
using Pattern = EnemyGenerator::ENEMY_PATTERN;
}  // namespace

void Event01::EachInit() {
  // The bosses of stages 1 to 8 in turn.
  enemyTable = {Pattern::BOSS_PATTERN_01, Pattern::BOSS_PATTERN_02, Pattern::BOSS_PATTERN_03,
                Pattern::BOSS_PATTERN_04, Pattern::BOSS_PATTERN_05, Pattern::BOSS_PATTERN_06,
                Pattern::BOSS_PATTERN_07, Pattern::BOSS_PATTERN_00, TABLE_END};
  clearEnemyCount = 8;
  limitPlayer = Bit::NO_SUB;
  pame_interface::infomation_disp(pame_interface::DISP_MODE::INFO_TIME, false);
}

// No time step may be added here without a limit in EachInit, as limitTime stays 0 and would count
// as run out at once.
void Event01::EachUpdate() {
  ClearDestroyEnemy();
  GameOverDestroyPlayer();
}

void Event01::DrawGUI(float originX, float originY) { DrawGameClearEnemyCount(originX, originY); }

}  // namespace game
