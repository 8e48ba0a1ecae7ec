#include "game/player/BoomerangShot.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace game {
namespace {
bool sLogged = false;
}  // namespace

void BoomerangShot::InitEachClass() {
  if (!sLogged) {
    sLogged = true;
    engine::Debug::Log("BoomerangShot: this sub-weapon is not built yet; it fires nothing");
  }
  engine::Destroy(&gameObject());
}
void BoomerangShot::Set(float ap, float /*angle*/) { attackPoint = ap; }

}  // namespace game
