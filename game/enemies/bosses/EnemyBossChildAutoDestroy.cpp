#include "game/enemies/bosses/EnemyBossChildAutoDestroy.h"

namespace game {

EnemyBossChildAutoDestroy::EnemyBossChildAutoDestroy() = default;

void EnemyBossChildAutoDestroy::Update() {}

}  // namespace game
