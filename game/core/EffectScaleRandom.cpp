#include "game/core/EffectScaleRandom.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

void EffectScaleRandom::Update() {
  time -= engine::Time::deltaTime();
  // Clamped before the scale is taken, so the last frame gives 0 and never a mirrored model.
  const bool ended = time < 0.0f;
  if (ended) time = 0.0f;
  const float f = RemainingFraction();
  refTransform->setLocalScale(scale * engine::Random::Range(f * 0.5f, f));
  if (ended && isDeath) engine::Destroy(&gameObject());
}

}  // namespace game
