#include "game/player/Bomb.h"

#include "engine/core/GameObject.h"
#include "game/player/SubWeaponStandIn.h"

namespace game {
void Bomb::InitEachClass() {
  SubWeaponStandIn::ReportNotBuilt("Bomb");
  engine::Destroy(&gameObject());
}

}  // namespace game
