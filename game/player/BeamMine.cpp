#include "game/player/BeamMine.h"

#include "engine/core/GameObject.h"
#include "game/player/SubWeaponStandIn.h"

namespace game {
void BeamMine::InitEachClass() {
  SubWeaponStandIn::ReportNotBuilt("BeamMine");
  engine::Destroy(&gameObject());
}

}  // namespace game
