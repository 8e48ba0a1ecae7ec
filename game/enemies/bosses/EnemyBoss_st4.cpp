#include "game/enemies/bosses/EnemyBoss_st4.h"

namespace game {

void EnemyBoss_st4::EachBossInit() {}

void EnemyBoss_st4::UpdateMain() { EnemyBoss::UpdateMain(); }

}  // namespace game
