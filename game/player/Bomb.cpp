#include "game/player/Bomb.h"

#include "engine/core/GameObject.h"
#include "engine/core/LogOnce.h"

namespace game {
namespace {
engine::LogOnce sNotBuilt;
}  // namespace

void Bomb::InitEachClass() {
  sNotBuilt.Log("Bomb: this sub-weapon is not built yet; it fires nothing");
  engine::Destroy(&gameObject());
}

}  // namespace game
