#include "game/enemies/bosses/EnemyBossChildLifeController.h"

namespace game {

EnemyBossChildLifeController::EnemyBossChildLifeController() { attackNum = 1; }

void EnemyBossChildLifeController::EachAwake() {}
void EnemyBossChildLifeController::SetParameter() { SetBossParameter(); }
void EnemyBossChildLifeController::AddDamage(float) {}
void EnemyBossChildLifeController::SetInvalidFlag(bool flag) { isInvalid = flag; }
void EnemyBossChildLifeController::Stop(float) {}

}  // namespace game
