/*
 * Pairs a straight two-point entry down column 3 with the TARGET move, and has the attack judged
 * by timer.
 */
#include "game/enemies/formations/EnemyGroupBoss04.h"

#include "game/enemies/Enemy.h"

namespace game {

EnemyGroup::GridPattern EnemyGroupBoss04::RoutePattern() const { return {{3.0f, -2.0f}, {3.0f, 2.0f}}; }

Enemy* EnemyGroupBoss04::CreateEnemy(int groupId) {
  const Route& r = route[static_cast<size_t>(groupId)];
  return CreateEnemyLinearLoop(Enemy::MOVE_PATTERN::TARGET, r, Enemy::ATTACK_JUDGE::TIMER);
}

}  // namespace game
