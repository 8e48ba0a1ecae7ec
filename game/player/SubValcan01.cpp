#include "game/player/SubValcan01.h"

#include "engine/core/GameObject.h"
#include "game/player/SubWeaponStandIn.h"

namespace game {
void SubValcan01::InitEachClass() { SubWeaponStandIn::ReportNotBuilt("SubValcan01"); }

void SubValcan01::MyDestroy() { engine::Destroy(&gameObject()); }

}  // namespace game
