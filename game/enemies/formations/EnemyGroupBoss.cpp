#include "game/enemies/formations/EnemyGroupBoss.h"

namespace game {

void EnemyGroupBoss::Init() {
  const GridPattern pattern = RoutePattern();
  AllocateGroups({0.0f}, {pattern.size()});
  SetRouteBoss(pattern);
}

void EnemyGroupBoss::Ready(int type) { StartRun(type, {1}); }

bool EnemyGroupBoss::Update() {
  if (allNum <= 0) return false;
  // A boss keeps enemy id 0: the boss formulas, not the formation number, set its attacks.
  for (int g = 0; g < enemyGroupNum; ++g)
    if (CanSpawn(g, true)) SpawnInto(g, false);
  return true;
}

}  // namespace game
