/*
 * Gives every enemy a fresh random entry above the screen and a random first target, both written
 * over the group's single two-point route just before the spawn.
 */
#include "game/enemies/formations/EnemyGroup14.h"

#include "engine/core/Random.h"
#include "game/core/Hit.h"
#include "game/enemies/Enemy.h"

namespace game {

void EnemyGroup14::Init() { AllocateGroups({0.0f}, {2}); }

void EnemyGroup14::Ready(int type) { StartRun(type, {10 + RandomExtra()}); }

Enemy* EnemyGroup14::CreateEnemy(int groupId) {
  Route& r = route[static_cast<size_t>(groupId)];
  r[0] = {engine::Random::Range(Hit::screenLeft, Hit::screenRight), 0.0f, Hit::screenTop + 1.0f};
  // Unlike the entry, this point is drawn within the screen limits on both axes.
  r[1] = {engine::Random::Range(Hit::screenLeft, Hit::screenRight), 0.0f,
          engine::Random::Range(Hit::screenBottom, Hit::screenTop)};
  return CreateEnemyLinear(Enemy::MOVE_PATTERN::FANNEL, r, Enemy::ATTACK_JUDGE::TIMER);
}

}  // namespace game
