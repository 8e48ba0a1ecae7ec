#include "game/player/RollingHammer01.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace game {
namespace {
bool sLogged = false;
}  // namespace

void RollingHammer01::InitEachClass() {
  if (!sLogged) {
    sLogged = true;
    engine::Debug::Log("RollingHammer01: this sub-weapon is not built yet; it fires nothing");
  }
}

void RollingHammer01::MyDestroy() { engine::Destroy(&gameObject()); }

}  // namespace game
