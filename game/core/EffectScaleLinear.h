#pragma once

#include "game/core/EffectShrink.h"

namespace game {

// Shrinks its object linearly to nothing over scaleTime; then removes it (after SetDeath) or
// leaves it switched off, ready for Init.
class EffectScaleLinear : public EffectShrink {
 public:
  void Update() override;
};

}  // namespace game
