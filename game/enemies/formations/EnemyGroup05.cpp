/*
 * Runs two five-enemy lines that end on the same centre column; Init pairs a route and a delay
 * with each group, and CreateEnemy picks the route by group id.
 */
#include "game/enemies/formations/EnemyGroup05.h"

#include "game/enemies/Enemy.h"

namespace game {

void EnemyGroup05::Init() {
  const std::vector<GridPattern> patterns{{{1.0f, -1.0f}, {1.0f, 11.0f}, {4.0f, 1.0f}, {4.0f, 15.0f}},
                                          {{7.0f, -1.0f}, {7.0f, 11.0f}, {4.0f, 1.0f}, {4.0f, 15.0f}}};
  std::vector<size_t> lengths;
  for (const GridPattern& p : patterns) lengths.push_back(p.size());
  // Delays pair with patterns by index, so 2.0 belongs to the column 1 line.
  AllocateGroups({2.0f, 0.0f}, lengths);
  SetRoute(patterns);
}

void EnemyGroup05::Ready(int type) { StartRun(type, {5, 5}); }

Enemy* EnemyGroup05::CreateEnemy(int groupId) {
  return CreateEnemyLinear(Enemy::MOVE_PATTERN::LINEAR, route[static_cast<size_t>(groupId)],
                           Enemy::ATTACK_JUDGE::TIMER);
}

}  // namespace game
