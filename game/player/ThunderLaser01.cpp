#include "game/player/ThunderLaser01.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/player/SubWeaponStandIn.h"

namespace game {
void ThunderLaser01::InitEachClass() { SubWeaponStandIn::ReportNotBuilt("ThunderLaser01"); }

void ThunderLaser01::MyDestroy() { engine::Destroy(&gameObject()); }
void ThunderLaser01::Init(int /*num*/, float time) { lifeTime = time; }

void ThunderLaser01::UpdateEachClass() {
  // The gun holds it as its one sub-weapon, so it must end on its own when its time is up.
  lifeTime -= engine::Time::deltaTime();
  if (lifeTime <= 0) engine::Destroy(&gameObject());
}

}  // namespace game
