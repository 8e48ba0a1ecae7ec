#include "game/player/StanShot.h"

#include "engine/core/GameObject.h"
#include "game/player/SubWeaponStandIn.h"

namespace game {
void StanShot::InitEachClass() {
  SubWeaponStandIn::ReportNotBuilt("StanShot");
  engine::Destroy(&gameObject());
}

}  // namespace game
