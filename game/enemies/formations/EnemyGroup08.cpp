/*
 * Starts eight one-enemy groups together, each on its own route across and then down, with one
 * speed list shared by them all.
 */
#include "game/enemies/formations/EnemyGroup08.h"

#include "game/enemies/Enemy.h"

namespace game {

namespace {
// Doubled at entry, braking by 3 % a frame, then speeding up by 4.5 % a frame.
const std::vector<float> kSpeed{2.0f, 0.97f, 1.045f};
}  // namespace

void EnemyGroup08::Init() {
  // Entry rows run from 1 to 8 while the turning columns close in as 7, 1, 6, 2, 5, 3, 4, 4, so
  // only the last two share a column.
  const std::vector<GridPattern> patterns{
      {{-1.0f, 1.0f}, {7.0f, 1.0f}, {7.0f, 15.0f}}, {{9.0f, 2.0f}, {1.0f, 2.0f}, {1.0f, 15.0f}},
      {{-1.0f, 3.0f}, {6.0f, 3.0f}, {6.0f, 15.0f}}, {{9.0f, 4.0f}, {2.0f, 4.0f}, {2.0f, 15.0f}},
      {{-1.0f, 5.0f}, {5.0f, 5.0f}, {5.0f, 15.0f}}, {{9.0f, 6.0f}, {3.0f, 6.0f}, {3.0f, 15.0f}},
      {{-1.0f, 7.0f}, {4.0f, 7.0f}, {4.0f, 15.0f}}, {{9.0f, 8.0f}, {4.0f, 8.0f}, {4.0f, 15.0f}}};
  std::vector<size_t> lengths;
  for (const GridPattern& p : patterns) lengths.push_back(p.size());
  // The delays here and the counts in Ready need one entry per pattern.
  AllocateGroups({0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, lengths);
  SetRoute(patterns);
}

void EnemyGroup08::Ready(int type) { StartRun(type, {1, 1, 1, 1, 1, 1, 1, 1}); }

Enemy* EnemyGroup08::CreateEnemy(int groupId) {
  return CreateEnemyLinearSpeed(Enemy::MOVE_PATTERN::LINEAR_SPEED_01, route[static_cast<size_t>(groupId)], kSpeed);
}

}  // namespace game
