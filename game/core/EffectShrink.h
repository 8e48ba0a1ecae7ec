#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace game {

// What the two shrinking effects share: the scale the object started with, the time left of the
// shrink, and whether the object goes when it has shrunk away.
class EffectShrink : public engine::Behaviour {
 public:
  // Takes the starting scale and starts the shrink.
  void Start() override;

  // Starts the shrink again from the full scale, visible.
  void Init();
  // The object is removed when the shrink ends instead of being left invisible.
  void SetDeath() { isDeath = true; }

  bool isDeath = false;
  // Seconds the shrink lasts; 0 or less ends it on the first frame.
  float scaleTime = 1.0f;
  // Seconds left.
  float time = 0.0f;
  // The local scale at the start.
  engine::Vector3 scale{1, 1, 1};
  engine::Transform* refTransform = nullptr;

 protected:
  // Time left over the whole time, 0 once a shrink of no length has run (never NaN).
  float RemainingFraction() const;
  void SetRendererEnabled(bool on);
};

}  // namespace game
