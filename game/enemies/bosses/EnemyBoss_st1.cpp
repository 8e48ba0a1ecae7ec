#include "game/enemies/bosses/EnemyBoss_st1.h"

namespace game {

void EnemyBoss_st1::EachBossInit() {}

void EnemyBoss_st1::UpdateMain() { EnemyBoss::UpdateMain(); }

}  // namespace game
