/*
 * Sends ten enemies down one zig-zag route that Init sets once and CreateEnemy hands to each
 * enemy.
 */
#include "game/enemies/formations/EnemyGroup01.h"

#include "game/enemies/Enemy.h"

namespace game {

void EnemyGroup01::Init() {
  // The entry row of -1/7 gives the first leg a drop of 1/7 row per column, the same slope as the
  // last.
  const GridPattern pattern{{-1.0f, -1.0f / 7.0f}, {7.0f, 1.0f}, {1.0f, 2.0f},  {7.0f, 3.0f},
                            {1.0f, 4.0f},          {7.0f, 5.0f}, {1.0f, 6.0f},  {7.0f, 7.0f},
                            {1.0f, 8.0f},          {7.0f, 9.0f}, {1.0f, 10.0f}, {8.0f, 11.0f}};
  AllocateGroups({0.0f}, {pattern.size()});
  SetRoute(pattern);
}

void EnemyGroup01::Ready(int type) { StartRun(type, {10}); }

Enemy* EnemyGroup01::CreateEnemy(int groupId) {
  return CreateEnemyLinear(Enemy::MOVE_PATTERN::LINEAR, route[static_cast<size_t>(groupId)],
                           Enemy::ATTACK_JUDGE::TIMER);
}

}  // namespace game
