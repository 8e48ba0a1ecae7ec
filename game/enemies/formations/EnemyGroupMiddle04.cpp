/*
 * Brings four enemies down separate columns that then converge on x = 3. Five groups are laid out
 * in Init, but Ready gives the middle one no enemy.
 */
#include "game/enemies/formations/EnemyGroupMiddle04.h"

#include "game/enemies/Enemy.h"

namespace game {

void EnemyGroupMiddle04::Init() {
  const std::vector<GridPattern> patterns{{{1.0f, -1.5f}, {1.0f, 0.5f}, {1.0f, 5.5f}, {3.0f, 1.5f}, {3.0f, 5.5f}},
                                          {{2.0f, -1.5f}, {2.0f, 0.5f}, {2.0f, 5.5f}, {3.0f, 1.5f}, {3.0f, 5.5f}},
                                          {{3.0f, -1.5f}, {3.0f, 1.5f}, {3.0f, 5.5f}, {3.0f, 1.5f}, {3.0f, 5.5f}},
                                          {{4.0f, -1.5f}, {4.0f, 0.5f}, {4.0f, 5.5f}, {3.0f, 1.5f}, {3.0f, 5.5f}},
                                          {{5.0f, -1.5f}, {5.0f, 0.5f}, {5.0f, 5.5f}, {3.0f, 1.5f}, {3.0f, 5.5f}}};
  std::vector<size_t> lengths;
  for (const GridPattern& p : patterns) lengths.push_back(p.size());
  // Start times go by column, not by order of entry: x = 4 comes first at 0, then x = 2 at 1.5, x
  // = 1 at 3 and x = 5 at 4.5.
  AllocateGroups({3.0f, 1.5f, 0.0f, 0.0f, 4.5f}, lengths);
  SetRouteBoss(patterns);
}

// The zero keeps group 2 in place, so later group numbers still match their routes.
void EnemyGroupMiddle04::Ready(int type) { StartRun(type, {1, 1, 0, 1, 1}); }

Enemy* EnemyGroupMiddle04::CreateEnemy(int groupId) {
  return CreateEnemyLinearLoop(Enemy::MOVE_PATTERN::SPLINE, route[static_cast<size_t>(groupId)],
                               Enemy::ATTACK_JUDGE::POINT);
}

}  // namespace game
