#include "game/player/RingLaser.h"

#include "engine/core/GameObject.h"
#include "game/player/SubWeaponStandIn.h"

namespace game {
void RingLaser::InitEachClass() {
  SubWeaponStandIn::ReportNotBuilt("RingLaser");
  engine::Destroy(&gameObject());
}

}  // namespace game
