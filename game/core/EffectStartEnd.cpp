#include "game/core/EffectStartEnd.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleEmitter.h"

namespace game {

void EffectStartEnd::Start() {
  particle = gameObject().GetComponent<engine::ParticleEmitter>();
  SetEmission(false);
}

void EffectStartEnd::Update() {
  time += engine::Time::deltaTime();
  // One change a frame: an end at or before the start still gives one frame of emission.
  if (state == WAIT_START) {
    if (time < start) return;
    SetEmission(true);
    state = EMITTING;
  } else if (state == EMITTING) {
    if (time < end) return;
    SetEmission(false);
    state = ENDED;
  }
}

void EffectStartEnd::SetEmission(bool on) {
  if (engine::ParticleEmitter* emitter = particle.Get()) emitter->emit = on;
}

}  // namespace game
