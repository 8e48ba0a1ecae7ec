/*
 * Gives the boss a spline loop with attacks judged by POINT, not TIMER.
 */
#include "game/enemies/formations/EnemyGroupBoss05.h"

#include "game/enemies/Enemy.h"

namespace game {

EnemyGroup::GridPattern EnemyGroupBoss05::RoutePattern() const {
  // After the entry, the points trace a box over columns 2 to 4 and rows 2 to 5.
  return {{3.0f, -1.0f}, {3.0f, 2.0f}, {4.0f, 2.0f}, {4.0f, 5.0f}, {2.0f, 5.0f}, {2.0f, 2.0f}};
}

Enemy* EnemyGroupBoss05::CreateEnemy(int groupId) {
  const Route& r = route[static_cast<size_t>(groupId)];
  return CreateEnemyLinearLoop(Enemy::MOVE_PATTERN::SPLINE_LOOP, r, Enemy::ATTACK_JUDGE::POINT);
}

}  // namespace game
