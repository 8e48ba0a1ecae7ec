#include "game/player/RollingHammer01.h"

#include "engine/core/GameObject.h"
#include "game/player/SubWeaponStandIn.h"

namespace game {
void RollingHammer01::InitEachClass() { SubWeaponStandIn::ReportNotBuilt("RollingHammer01"); }

void RollingHammer01::MyDestroy() { engine::Destroy(&gameObject()); }

}  // namespace game
