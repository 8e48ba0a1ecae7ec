#include "game/player/LaserBlaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/LogOnce.h"

namespace game {
namespace {
engine::LogOnce sNotBuilt;
}  // namespace

void LaserBlaster::InitEachClass() {
  sNotBuilt.Log("LaserBlaster: this sub-weapon is not built yet; it fires nothing");
}

void LaserBlaster::MyDestroy() { engine::Destroy(&gameObject()); }

}  // namespace game
