/*
 * Uses the COS_LOOP_VER_2 move on a column 3 route whose last step is one row, from 1 to 2.
 */
#include "game/enemies/formations/EnemyGroupBoss07.h"

#include "game/enemies/Enemy.h"

namespace game {

EnemyGroup::GridPattern EnemyGroupBoss07::RoutePattern() const { return {{3.0f, -1.0f}, {3.0f, 1.0f}, {3.0f, 2.0f}}; }

Enemy* EnemyGroupBoss07::CreateEnemy(int groupId) {
  const Route& r = route[static_cast<size_t>(groupId)];
  return CreateEnemyLinearLoop(Enemy::MOVE_PATTERN::COS_LOOP_VER_2, r, Enemy::ATTACK_JUDGE::TIMER);
}

}  // namespace game
