#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

// Lets its object's particle emitter emit from `start` to `end` seconds after the object
// appeared, and not before or after.
class EffectStartEnd : public engine::Behaviour {
 public:
  enum State : int { WAIT_START, EMITTING, ENDED };

  void Start() override;
  void Update() override;

  // Seconds after the object appeared.
  float start = 0.0f;
  float end = 1.0f;
  float time = 0.0f;
  int state = WAIT_START;
  engine::Ref<engine::ParticleEmitter> particle;

 private:
  void SetEmission(bool on);
};

}  // namespace game
