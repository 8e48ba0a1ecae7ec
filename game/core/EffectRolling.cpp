/*
 * Update turns by the whole accumulated angle: at 60 frames per second, 6, 12, then 18 degrees.
 */
#include "game/core/EffectRolling.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void EffectRolling::Awake() {
  deg2Rad = engine::kPi / 180.0f;
  // Overwrites the side, so call RollDirection after Awake.
  rollDirection = 1.0f;
}

void EffectRolling::Update() {
  angle += rollSpeed * engine::Time::deltaTime() * rollDirection;
  transform().Rotate(engine::Vector3(0.0f, angle, 0.0f), true);
}

}  // namespace game
