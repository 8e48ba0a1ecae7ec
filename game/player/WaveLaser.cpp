#include "game/player/WaveLaser.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "game/player/SubWeaponStandIn.h"

namespace game {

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
  SubWeaponStandIn::ReportNotBuilt("WaveLaser");
  engine::Destroy(&gameObject());
}

}  // namespace game
