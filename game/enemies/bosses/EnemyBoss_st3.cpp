#include "game/enemies/bosses/EnemyBoss_st3.h"

namespace game {

void EnemyBoss_st3::EachBossInit() {}

void EnemyBoss_st3::UpdateMain() { EnemyBoss::UpdateMain(); }

}  // namespace game
