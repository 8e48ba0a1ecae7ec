#include "game/player/SpreadShot01.h"

#include "engine/core/GameObject.h"
#include "game/player/SubWeaponStandIn.h"

namespace game {
void SpreadShot01::InitEachClass() {
  SubWeaponStandIn::ReportNotBuilt("SpreadShot01");
  engine::Destroy(&gameObject());
}
void SpreadShot01::SetData(engine::Vector3 /*direction*/) {}

}  // namespace game
