/*
 * Sends three enemies in file along one nine-point curve, starting at 0, 2 and 4 seconds. Init
 * stores a copy of the route per group, which CreateEnemy picks by group number.
 */
#include "game/enemies/formations/EnemyGroupMiddle03.h"

#include "game/enemies/Enemy.h"

namespace game {

void EnemyGroupMiddle03::Init() {
  // All three mid-bosses fly the same loop.
  const GridPattern loop{{3.0f, -1.5f}, {3.0f, 0.5f}, {3.0f, 5.5f}, {1.0f, 1.5f}, {5.0f, 1.5f},
                         {5.0f, 5.5f},  {1.0f, 5.5f}, {1.0f, 1.5f}, {1.0f, -1.5f}};
  const std::vector<GridPattern> patterns{loop, loop, loop};
  std::vector<size_t> lengths;
  for (const GridPattern& p : patterns) lengths.push_back(p.size());
  AllocateGroups({0.0f, 2.0f, 4.0f}, lengths);
  SetRouteBoss(patterns);
}

// One count per group: this list has to stay as long as the start times and patterns in Init.
void EnemyGroupMiddle03::Ready(int type) { StartRun(type, {1, 1, 1}); }

Enemy* EnemyGroupMiddle03::CreateEnemy(int groupId) {
  return CreateEnemyLinearLoop(Enemy::MOVE_PATTERN::SPLINE, route[static_cast<size_t>(groupId)],
                               Enemy::ATTACK_JUDGE::POINT);
}

}  // namespace game
