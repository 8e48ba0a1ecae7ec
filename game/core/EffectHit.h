#pragma once

#include "engine/core/Component.h"

namespace game {

// Lifts a hit spark to a fixed height above the play plane, so it shows over what was hit.
class EffectHit : public engine::Behaviour {
 public:
  void Start() override;

  // World height.
  float offset = 0.0f;
};

}  // namespace game
