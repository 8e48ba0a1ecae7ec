#pragma once

#include "game/core/EffectShrink.h"

namespace game {

// A flickering shrink: each frame the scale is a random share, between half and all, of what a
// linear shrink would give. The renderer stays on; after SetDeath the object goes at the end.
class EffectScaleRandom : public EffectShrink {
 public:
  void Update() override;
};

}  // namespace game
