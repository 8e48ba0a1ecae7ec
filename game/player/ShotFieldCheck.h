#pragma once
#include "engine/core/Math.h"

namespace game {

// The free-flying shots' look for the field's edge: every 0.2 s on the shot's own timer.
class ShotFieldCheck {
 public:
  static constexpr float CHECK_TIME = 0.2f;

  // Counts the timer down by the frame time; when it runs out it starts again and the answer is
  // whether the position lies more than the margin outside the field.
  static bool HasLeft(float& timer, engine::Vector3 position);
};

}  // namespace game
