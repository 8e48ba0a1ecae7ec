#include "game/enemies/formations/EnemyGroup04.h"

#include "game/enemies/Enemy.h"

namespace game {

void EnemyGroup04::Init() {
  // The entry rows sit sh / sw rows above the top edge, just off screen on any aspect.
  const float entryRow = sw > 0 ? sh / sw : 0.0f;
  const std::vector<GridPattern> patterns{{{-1.0f, -entryRow}, {8.0f, 15.0f}}, {{9.0f, -entryRow}, {0.0f, 15.0f}}};
  std::vector<size_t> lengths;
  for (const GridPattern& p : patterns) lengths.push_back(p.size());
  AllocateGroups({0.0f, 0.0f}, lengths);
  SetRoute(patterns);
}

void EnemyGroup04::Ready(int type) { StartRun(type, {5, 5}); }

Enemy* EnemyGroup04::CreateEnemy(int groupId) {
  return CreateEnemyLinear(Enemy::MOVE_PATTERN::LINEAR, route[static_cast<size_t>(groupId)],
                           Enemy::ATTACK_JUDGE::TIMER);
}

}  // namespace game
