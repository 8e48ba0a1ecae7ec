#include "game/enemies/bosses/EnemyBoss_st2.h"

namespace game {

void EnemyBoss_st2::EachBossInit() {}

void EnemyBoss_st2::UpdateMain() { EnemyBoss::UpdateMain(); }

}  // namespace game
