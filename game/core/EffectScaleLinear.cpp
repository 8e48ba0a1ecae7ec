/*
 * Runs the timer down and scales by the share left, relying on the base's Start for the transform
 * and full scale.
 */
#include "game/core/EffectScaleLinear.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void EffectScaleLinear::Update() {
  time -= engine::Time::deltaTime();
  if (time < 0.0f) {
    // Keeps the final scale at 0 instead of negative.
    time = 0.0f;
    if (isDeath)
      engine::Destroy(&gameObject());
    else
      SetRendererEnabled(false);
  }
  refTransform->setLocalScale(scale * RemainingFraction());
}

}  // namespace game
