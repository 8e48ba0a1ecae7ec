/*
 * Keeps the boss route on column 3, stepping two rows at a time from -1 to 3, for the COS_LOOP
 * move.
 */
#include "game/enemies/formations/EnemyGroupBoss03.h"

#include "game/enemies/Enemy.h"

namespace game {

EnemyGroup::GridPattern EnemyGroupBoss03::RoutePattern() const { return {{3.0f, -1.0f}, {3.0f, 1.0f}, {3.0f, 3.0f}}; }

Enemy* EnemyGroupBoss03::CreateEnemy(int groupId) {
  const Route& r = route[static_cast<size_t>(groupId)];
  return CreateEnemyLinearLoop(Enemy::MOVE_PATTERN::COS_LOOP, r, Enemy::ATTACK_JUDGE::TIMER);
}

}  // namespace game
