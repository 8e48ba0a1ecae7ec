#include "game/player/SpreadShot01.h"

#include "engine/core/GameObject.h"
#include "engine/core/LogOnce.h"

namespace game {
namespace {
engine::LogOnce sNotBuilt;
}  // namespace

void SpreadShot01::InitEachClass() {
  sNotBuilt.Log("SpreadShot01: this sub-weapon is not built yet; it fires nothing");
  engine::Destroy(&gameObject());
}
void SpreadShot01::SetData(engine::Vector3 /*direction*/) {}

}  // namespace game
