#include "game/player/BoomerangShot.h"

#include "engine/core/GameObject.h"
#include "game/player/SubWeaponStandIn.h"

namespace game {
void BoomerangShot::InitEachClass() {
  SubWeaponStandIn::ReportNotBuilt("BoomerangShot");
  engine::Destroy(&gameObject());
}
void BoomerangShot::Set(float ap, float /*angle*/) { attackPoint = ap; }

}  // namespace game
