#include "game/player/WaveLaser.h"

#include <cmath>
#include <numbers>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace game {
namespace {
bool sLogged = false;
}  // namespace

void WaveLaser::Init() {
  for (int degree = 0; degree < TABLE_SIZE; ++degree) {
    const double radians = degree * std::numbers::pi / 180.0;
    fixedPositon[degree] =
        engine::Vector2(static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians)));
  }
}

void WaveLaser::Reset() { fixedPositon.fill(engine::Vector2(0, 0)); }

void WaveLaser::SetData(float /*angle*/, float /*changeAngle*/) {}

void WaveLaser::InitEachClass() {
  if (!sLogged) {
    sLogged = true;
    engine::Debug::Log("WaveLaser: this sub-weapon is not built yet; it fires nothing");
  }
  engine::Destroy(&gameObject());
}

}  // namespace game
