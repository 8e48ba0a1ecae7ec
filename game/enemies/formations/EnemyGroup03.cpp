#include "game/enemies/formations/EnemyGroup03.h"

#include "game/enemies/Enemy.h"

namespace game {

namespace {
// Slow on the turns, twice as fast on the dives.
const std::vector<float> kSpeed{1.0f, 2.0f, 1.0f, 2.0f};
}  // namespace

void EnemyGroup03::Init() {
  const GridPattern pattern{{7.0f, -1.0f}, {7.0f, 12.0f}, {1.0f, 1.0f}, {1.0f, 15.0f}};
  AllocateGroups({0.0f}, {pattern.size()});
  SetRoute(pattern);
}

void EnemyGroup03::Ready(int type) { StartRun(type, {10}); }

Enemy* EnemyGroup03::CreateEnemy(int groupId) {
  return CreateEnemyLinearSpeed(Enemy::MOVE_PATTERN::LINEAR_SPEED_00, route[static_cast<size_t>(groupId)], kSpeed);
}

}  // namespace game
