/*
 * Plays three mid-boss formations without a clock or kill target; the mission is won when the
 * whole table has turned into end marks, and lost on the player's death.
 */
#include "game/events/Event04.h"

#include "game/enemies/EnemyGenerator.h"
#include "game/player/EventPlayerController.h"

namespace game {

namespace {
using Bit = EventPlayerController::EVENT_LIMIT;
using Pattern = EnemyGenerator::ENEMY_PATTERN;
}  // namespace

void Event04::EachInit() {
  enemyTable = {Pattern::MIDDLE_PATTERN_01, Pattern::MIDDLE_PATTERN_03, Pattern::MIDDLE_PATTERN_04, TABLE_END};
  limitPlayer = Bit::NO_SUB | Bit::NO_VULCAN | Bit::NO_BOM;
}

void Event04::EachUpdate() {
  ClearEndEnemyGroup();
  GameOverDestroyPlayer();
}

}  // namespace game
