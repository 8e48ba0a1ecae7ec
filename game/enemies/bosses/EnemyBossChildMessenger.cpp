#include "game/enemies/bosses/EnemyBossChildMessenger.h"

namespace game {

EnemyBossChildMessenger::EnemyBossChildMessenger() = default;

void EnemyBossChildMessenger::Awake() {}
void EnemyBossChildMessenger::AddDamage(float) {}
void EnemyBossChildMessenger::Stop(float) {}

}  // namespace game
