#include "game/enemies/EnemyGenerator.h"

namespace game {

void EnemyGenerator::WaitGenerator() {}

}  // namespace game
