#pragma once
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

// The end of a lingering shot (the spread burst, the beam mine): after its time it stops hitting
// and shrinks away within 0.2 s.
class ShotShrink {
 public:
  static constexpr float SHRINK_TIME = 0.2f;

  // `time` is the shot's age, `lifeTime` how long it stays whole, `size` its size (the scale it
  // loses), `initScale` the scale it started from. Returns false once the shot is gone.
  static bool Step(engine::GameObject& shot, float time, float lifeTime, float size, engine::Vector3 initScale);
};

}  // namespace game
