#include "game/enemies/formations/EnemyGroup12.h"

#include "engine/core/Random.h"
#include "game/core/Hit.h"
#include "game/enemies/Enemy.h"

namespace game {

void EnemyGroup12::Init() { AllocateGroups({0.0f}, {2}); }

void EnemyGroup12::Ready(int type) { StartRun(type, {10 + RandomExtra()}); }

Enemy* EnemyGroup12::CreateEnemy(int groupId) {
  Route& r = route[static_cast<size_t>(groupId)];
  // Only the entry changes; the second point stays at the origin, so the weave heads for the centre.
  r[0] = {engine::Random::Range(0.7f * Hit::screenLeft, 0.7f * Hit::screenRight), 0.0f, Hit::screenTop + 1.0f};
  return CreateEnemyLinear(Enemy::MOVE_PATTERN::SIN, r, Enemy::ATTACK_JUDGE::TIMER);
}

}  // namespace game
