#include "game/player/Bomb.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace game {
namespace {
bool sLogged = false;
}  // namespace

void Bomb::InitEachClass() {
  if (!sLogged) {
    sLogged = true;
    engine::Debug::Log("Bomb: this sub-weapon is not built yet; it fires nothing");
  }
  engine::Destroy(&gameObject());
}

}  // namespace game
