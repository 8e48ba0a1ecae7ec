#include "game/player/BeamMine.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace game {
namespace {
bool sLogged = false;
}  // namespace

void BeamMine::InitEachClass() {
  if (!sLogged) {
    sLogged = true;
    engine::Debug::Log("BeamMine: this sub-weapon is not built yet; it fires nothing");
  }
  engine::Destroy(&gameObject());
}

}  // namespace game
