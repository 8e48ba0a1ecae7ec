/*
 * Brings a boss down column 3 from row -2 to row 2; the base Init turns RoutePattern into the
 * route.
 */
#include "game/enemies/formations/EnemyGroupBoss00.h"

#include "game/enemies/Enemy.h"

namespace game {

EnemyGroup::GridPattern EnemyGroupBoss00::RoutePattern() const { return {{3.0f, -2.0f}, {3.0f, 2.0f}}; }

Enemy* EnemyGroupBoss00::CreateEnemy(int groupId) {
  const Route& r = route[static_cast<size_t>(groupId)];
  return CreateEnemyBoss(Enemy::MOVE_PATTERN::BOSS, r);
}

}  // namespace game
