/*
 * Gives the looping boss a four-point route whose last two points lie two columns either side of
 * column 3.
 */
#include "game/enemies/formations/EnemyGroupBoss01.h"

#include "game/enemies/Enemy.h"

namespace game {

EnemyGroup::GridPattern EnemyGroupBoss01::RoutePattern() const {
  return {{3.0f, -1.0f}, {3.0f, 2.0f}, {1.0f, 2.0f}, {5.0f, 2.0f}};
}

Enemy* EnemyGroupBoss01::CreateEnemy(int groupId) {
  const Route& r = route[static_cast<size_t>(groupId)];
  return CreateEnemyLinearLoop(Enemy::MOVE_PATTERN::LINEAR_LOOP, r, Enemy::ATTACK_JUDGE::TIMER);
}

}  // namespace game
