/*
 * Sends two enemies along the same four-point path, the second starting two seconds after the
 * first. Init has to store the routes before CreateEnemy looks one up by group number, and Ready
 * asks for one enemy in each group.
 */
#include "game/enemies/formations/EnemyGroupMiddle00.h"

#include "game/enemies/Enemy.h"

namespace game {

void EnemyGroupMiddle00::Init() {
  const std::vector<GridPattern> patterns{{{3.0f, -1.5f}, {3.0f, 1.5f}, {1.0f, 1.5f}, {5.0f, 1.5f}},
                                          {{3.0f, -1.5f}, {3.0f, 1.5f}, {1.0f, 1.5f}, {5.0f, 1.5f}}};
  std::vector<size_t> lengths;
  for (const GridPattern& p : patterns) lengths.push_back(p.size());
  AllocateGroups({0.0f, 2.0f}, lengths);
  SetRouteBoss(patterns);
}

void EnemyGroupMiddle00::Ready(int type) { StartRun(type, {1, 1}); }

Enemy* EnemyGroupMiddle00::CreateEnemy(int groupId) {
  return CreateEnemyLinearLoop(Enemy::MOVE_PATTERN::LINEAR_LOOP, route[static_cast<size_t>(groupId)],
                               Enemy::ATTACK_JUDGE::TIMER);
}

}  // namespace game
