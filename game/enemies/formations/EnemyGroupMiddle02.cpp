/*
 * Sends one enemy down each side of the screen on seven-point looping curves, two seconds apart.
 * Init stores the routes that CreateEnemy later picks by group number.
 */
#include "game/enemies/formations/EnemyGroupMiddle02.h"

#include "game/enemies/Enemy.h"

namespace game {

void EnemyGroupMiddle02::Init() {
  // The second route mirrors the first about x = 3: each x becomes 6 - x, so 1 turns into 5.
  const std::vector<GridPattern> patterns{
      {{1.0f, -1.5f}, {1.0f, 5.5f}, {5.0f, 3.5f}, {1.0f, 1.5f}, {5.0f, 1.5f}, {1.0f, 3.5f}, {5.0f, 5.5f}},
      {{5.0f, -1.5f}, {5.0f, 5.5f}, {1.0f, 3.5f}, {5.0f, 1.5f}, {1.0f, 1.5f}, {5.0f, 3.5f}, {1.0f, 5.5f}}};
  std::vector<size_t> lengths;
  for (const GridPattern& p : patterns) lengths.push_back(p.size());
  AllocateGroups({0.0f, 2.0f}, lengths);
  SetRouteBoss(patterns);
}

void EnemyGroupMiddle02::Ready(int type) { StartRun(type, {1, 1}); }

Enemy* EnemyGroupMiddle02::CreateEnemy(int groupId) {
  return CreateEnemyLinearLoop(Enemy::MOVE_PATTERN::SPLINE_LOOP, route[static_cast<size_t>(groupId)],
                               Enemy::ATTACK_JUDGE::POINT);
}

}  // namespace game
