#pragma once

#include "engine/core/Component.h"

namespace game {

// The pulsing charge ball: shrinks by scaleSpeed each frame and jumps back to full size once it
// is below half. Stands still while the game is paused.
class EffectCharge : public engine::Behaviour {
 public:
  static constexpr float SCALE_MAX = 2.0f;
  static constexpr float SCALE_MIN = 0.5f;

  void Update() override;

  // Factor per frame; below 1 for the pulse.
  float scaleSpeed = 0.95f;
};

}  // namespace game
