#include "game/player/StanShot.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace game {
namespace {
bool sLogged = false;
}  // namespace

void StanShot::InitEachClass() {
  if (!sLogged) {
    sLogged = true;
    engine::Debug::Log("StanShot: this sub-weapon is not built yet; it fires nothing");
  }
  engine::Destroy(&gameObject());
}

}  // namespace game
