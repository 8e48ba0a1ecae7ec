/*
 * Plays three mid-boss formations to their end with no time limit. EachInit supplies the table,
 * and EachUpdate wins once its entries have all become end marks, or loses on death.
 */
#include "game/events/Event05.h"

#include "game/enemies/EnemyGenerator.h"
#include "game/player/EventPlayerController.h"

namespace game {

namespace {
using Bit = EventPlayerController::EVENT_LIMIT;
using Pattern = EnemyGenerator::ENEMY_PATTERN;
}  // namespace

void Event05::EachInit() {
  enemyTable = {Pattern::MIDDLE_PATTERN_00, Pattern::MIDDLE_PATTERN_02, Pattern::MIDDLE_PATTERN_04, TABLE_END};
  limitPlayer = Bit::NO_SUB | Bit::NO_VULCAN | Bit::NO_BOM;
}

void Event05::EachUpdate() {
  ClearEndEnemyGroup();
  GameOverDestroyPlayer();
}

}  // namespace game
