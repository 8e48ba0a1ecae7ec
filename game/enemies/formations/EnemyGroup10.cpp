/*
 * Sends ten enemies along one shared four-point route using the circle move.
 */
#include "game/enemies/formations/EnemyGroup10.h"

#include "game/enemies/Enemy.h"

namespace game {

void EnemyGroup10::Init() {
  // The third point, at row 4.5, lies straight below the second, 3.5 rows down.
  const GridPattern pattern{{-1.0f, 1.0f}, {4.0f, 1.0f}, {4.0f, 4.5f}, {8.0f, 1.0f}};
  AllocateGroups({0.0f}, {pattern.size()});
  SetRoute(pattern);
}

void EnemyGroup10::Ready(int type) { StartRun(type, {10}); }

Enemy* EnemyGroup10::CreateEnemy(int groupId) {
  return CreateEnemyCircle(Enemy::MOVE_PATTERN::CIRCLE, route[static_cast<size_t>(groupId)]);
}

}  // namespace game
