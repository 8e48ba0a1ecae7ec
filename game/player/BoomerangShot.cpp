#include "game/player/BoomerangShot.h"

#include "engine/core/GameObject.h"
#include "engine/core/LogOnce.h"

namespace game {
namespace {
engine::LogOnce sNotBuilt;
}  // namespace

void BoomerangShot::InitEachClass() {
  sNotBuilt.Log("BoomerangShot: this sub-weapon is not built yet; it fires nothing");
  engine::Destroy(&gameObject());
}
void BoomerangShot::Set(float ap, float /*angle*/) { attackPoint = ap; }

}  // namespace game
