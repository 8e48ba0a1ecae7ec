#include "game/player/SubValcan01.h"

#include "engine/core/GameObject.h"
#include "engine/core/LogOnce.h"

namespace game {
namespace {
engine::LogOnce sNotBuilt;
}  // namespace

void SubValcan01::InitEachClass() { sNotBuilt.Log("SubValcan01: this sub-weapon is not built yet; it fires nothing"); }

void SubValcan01::MyDestroy() { engine::Destroy(&gameObject()); }

}  // namespace game
