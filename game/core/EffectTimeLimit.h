#pragma once

#include "engine/core/Component.h"

namespace game {

// Removes its object once it has lived longer than timeLimit seconds of game time, so an effect
// left on screen while the game is paused waits with it.
class EffectTimeLimit : public engine::Behaviour {
 public:
  void Update() override;

  float timeLimit = 1.0f;
  float time = 0.0f;
};

}  // namespace game
