#include "game/player/StanShot.h"

#include "engine/core/GameObject.h"
#include "engine/core/LogOnce.h"

namespace game {
namespace {
engine::LogOnce sNotBuilt;
}  // namespace

void StanShot::InitEachClass() {
  sNotBuilt.Log("StanShot: this sub-weapon is not built yet; it fires nothing");
  engine::Destroy(&gameObject());
}

}  // namespace game
