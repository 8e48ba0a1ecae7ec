#include "game/player/RingLaser.h"

#include "engine/core/GameObject.h"
#include "engine/core/LogOnce.h"

namespace game {
namespace {
engine::LogOnce sNotBuilt;
}  // namespace

void RingLaser::InitEachClass() {
  sNotBuilt.Log("RingLaser: this sub-weapon is not built yet; it fires nothing");
  engine::Destroy(&gameObject());
}

}  // namespace game
