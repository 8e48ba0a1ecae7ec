#include "game/player/LaserBlaster.h"

#include "engine/core/GameObject.h"
#include "game/player/SubWeaponStandIn.h"

namespace game {
void LaserBlaster::InitEachClass() { SubWeaponStandIn::ReportNotBuilt("LaserBlaster"); }

void LaserBlaster::MyDestroy() { engine::Destroy(&gameObject()); }

}  // namespace game
