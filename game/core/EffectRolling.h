#pragma once

#include "engine/core/Component.h"

namespace game {

// Spins its object about the world up axis. The turn applied each frame is the angle gathered so
// far, so the spin speeds up over the object's life.
class EffectRolling : public engine::Behaviour {
 public:
  void Awake() override;
  void Update() override;

  // 1 or -1; the boomerang shot picks the side.
  void RollDirection(float direction) { rollDirection = direction; }

  // Degrees per second.
  float rollSpeed = 360.0f;
  // Degrees gathered.
  float angle = 0.0f;
  float deg2Rad = 0.0f;
  float rollDirection = 1.0f;
};

}  // namespace game
