#pragma once

#include "engine/core/Component.h"

namespace game {

// Turns its object to a random heading about the world up axis at random moments, the first on
// its first frame; the waits between turns are drawn up to rollWaitTime.
class EffectRandomRolling : public engine::Behaviour {
 public:
  void Awake() override;
  void Update() override;

  // Longest wait between turns, seconds.
  float rollWaitTime = 0.1f;
  // Degrees of the last turn.
  float angle = 0.0f;
  float deg2Rad = 0.0f;
  // Seconds to the next turn.
  float rollRestTime = 0.0f;
};

}  // namespace game
