#include "game/player/LaserBlaster.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace game {
namespace {
bool sLogged = false;
}  // namespace

void LaserBlaster::InitEachClass() {
  if (!sLogged) {
    sLogged = true;
    engine::Debug::Log("LaserBlaster: this sub-weapon is not built yet; it fires nothing");
  }
}

void LaserBlaster::MyDestroy() { engine::Destroy(&gameObject()); }

}  // namespace game
