/*
 * Holds the timer, full scale and renderer switch for shrinking effects; Start must run before the
 * scale is used.
 */
#include "game/core/EffectShrink.h"

#include "engine/core/GameObject.h"
#include "engine/render/RendererComponent.h"

namespace game {

void EffectShrink::Start() {
  refTransform = &transform();
  time = scaleTime;
  scale = refTransform->localScale();
}

void EffectShrink::Init() {
  // The full scale is not read again, since the object may have shrunk.
  time = scaleTime;
  SetRendererEnabled(true);
}

float EffectShrink::RemainingFraction() const {
  // A duration of 0 counts as finished and avoids the division.
  if (scaleTime <= 0.0f) return 0.0f;
  return time / scaleTime;
}

void EffectShrink::SetRendererEnabled(bool on) {
  if (auto* renderer = gameObject().GetComponent<engine::RendererComponent>()) renderer->setEnabled(on);
}

}  // namespace game
