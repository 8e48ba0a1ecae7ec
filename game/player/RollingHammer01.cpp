#include "game/player/RollingHammer01.h"

#include "engine/core/GameObject.h"
#include "engine/core/LogOnce.h"

namespace game {
namespace {
engine::LogOnce sNotBuilt;
}  // namespace

void RollingHammer01::InitEachClass() {
  sNotBuilt.Log("RollingHammer01: this sub-weapon is not built yet; it fires nothing");
}

void RollingHammer01::MyDestroy() { engine::Destroy(&gameObject()); }

}  // namespace game
