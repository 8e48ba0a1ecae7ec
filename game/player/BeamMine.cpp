#include "game/player/BeamMine.h"

#include "engine/core/GameObject.h"
#include "engine/core/LogOnce.h"

namespace game {
namespace {
engine::LogOnce sNotBuilt;
}  // namespace

void BeamMine::InitEachClass() {
  sNotBuilt.Log("BeamMine: this sub-weapon is not built yet; it fires nothing");
  engine::Destroy(&gameObject());
}

}  // namespace game
