/*
 * Sends two mirrored lines of five down the sides and then across, each group taking its own
 * three-point route.
 */
#include "game/enemies/formations/EnemyGroup09.h"

#include "game/enemies/Enemy.h"

namespace game {

void EnemyGroup09::Init() {
  // Both turn at row 11 and leave on the far side, column 1 ending at 8 and column 7 at 0.
  const std::vector<GridPattern> patterns{{{1.0f, -1.0f}, {1.0f, 11.0f}, {8.0f, 11.0f}},
                                          {{7.0f, -1.0f}, {7.0f, 11.0f}, {0.0f, 11.0f}}};
  std::vector<size_t> lengths;
  for (const GridPattern& p : patterns) lengths.push_back(p.size());
  AllocateGroups({0.0f, 0.0f}, lengths);
  SetRoute(patterns);
}

void EnemyGroup09::Ready(int type) { StartRun(type, {5, 5}); }

Enemy* EnemyGroup09::CreateEnemy(int groupId) {
  return CreateEnemyLinear(Enemy::MOVE_PATTERN::LINEAR_SPECIAL_00, route[static_cast<size_t>(groupId)],
                           Enemy::ATTACK_JUDGE::TIMER);
}

}  // namespace game
