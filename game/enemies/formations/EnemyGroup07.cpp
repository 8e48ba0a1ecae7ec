/*
 * Runs three equal lines on separate routes, where the group id links a route, a delay and a
 * member count.
 */
#include "game/enemies/formations/EnemyGroup07.h"

#include "game/enemies/Enemy.h"

namespace game {

void EnemyGroup07::Init() {
  // The zig-zags leave at the bottom edge.
  const float exitRow = grid > 0 ? sh / grid : 0.0f;
  // The second pattern is the first with each column x turned into 8 - x, so 7 becomes 1; edit
  // both to keep the mirror.
  const std::vector<GridPattern> patterns{
      {{-1.0f, 4.0f / 7.0f}, {7.0f, 4.0f}, {1.0f, 7.0f}, {7.0f, 10.0f}, {0.0f, exitRow}},
      {{9.0f, 4.0f / 7.0f}, {1.0f, 4.0f}, {7.0f, 7.0f}, {1.0f, 10.0f}, {8.0f, exitRow}},
      {{-1.0f, 6.0f}, {3.0f, 4.0f}, {5.0f, 4.0f}, {8.0f, 6.0f}}};
  std::vector<size_t> lengths;
  for (const GridPattern& p : patterns) lengths.push_back(p.size());
  AllocateGroups({0.0f, 0.0f, 3.0f}, lengths);
  SetRoute(patterns);
}

void EnemyGroup07::Ready(int type) {
  // One draw serves all three lines, so an extra of 2 gives 5 each.
  const int count = 3 + RandomExtra();
  StartRun(type, {count, count, count});
}

Enemy* EnemyGroup07::CreateEnemy(int groupId) {
  return CreateEnemyLinear(Enemy::MOVE_PATTERN::LINEAR, route[static_cast<size_t>(groupId)],
                           Enemy::ATTACK_JUDGE::TIMER);
}

}  // namespace game
