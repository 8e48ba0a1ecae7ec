#include "game/player/SubValcan01.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace game {
namespace {
bool sLogged = false;
}  // namespace

void SubValcan01::InitEachClass() {
  if (!sLogged) {
    sLogged = true;
    engine::Debug::Log("SubValcan01: this sub-weapon is not built yet; it fires nothing");
  }
}

void SubValcan01::MyDestroy() { engine::Destroy(&gameObject()); }

}  // namespace game
