#include "game/player/SpreadShot01.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace game {
namespace {
bool sLogged = false;
}  // namespace

void SpreadShot01::InitEachClass() {
  if (!sLogged) {
    sLogged = true;
    engine::Debug::Log("SpreadShot01: this sub-weapon is not built yet; it fires nothing");
  }
  engine::Destroy(&gameObject());
}
void SpreadShot01::SetData(engine::Vector3 /*direction*/) {}

}  // namespace game
