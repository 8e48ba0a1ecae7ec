#include "game/core/EffectCharge.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void EffectCharge::Update() {
  // A per-frame factor, so the frame time alone would not stop it.
  if (engine::Time::timeScale() == 0.0f) return;
  const engine::Vector3 next = transform().localScale() * scaleSpeed;
  transform().setLocalScale(next.x < SCALE_MIN ? engine::Vector3(SCALE_MAX, SCALE_MAX, SCALE_MAX) : next);
}

}  // namespace game
