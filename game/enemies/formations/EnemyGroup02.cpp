#include "game/enemies/formations/EnemyGroup02.h"

#include "game/enemies/Enemy.h"

namespace game {

namespace {
// Slow on the turns, twice as fast on the dives.
const std::vector<float> kSpeed{1.0f, 2.0f, 1.0f, 2.0f};
}  // namespace

void EnemyGroup02::Init() {
  const GridPattern pattern{{1.0f, -1.0f}, {1.0f, 12.0f}, {7.0f, 1.0f}, {7.0f, 15.0f}};
  AllocateGroups({0.0f}, {pattern.size()});
  SetRoute(pattern);
}

void EnemyGroup02::Ready(int type) { StartRun(type, {10}); }

Enemy* EnemyGroup02::CreateEnemy(int groupId) {
  return CreateEnemyLinearSpeed(Enemy::MOVE_PATTERN::LINEAR_SPEED_00, route[static_cast<size_t>(groupId)], kSpeed);
}

}  // namespace game
