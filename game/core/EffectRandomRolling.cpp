/*
 * Counts down by frame time and, below 0, adds a random turn to the current heading and draws the
 * next wait.
 */
#include "game/core/EffectRandomRolling.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void EffectRandomRolling::Awake() { deg2Rad = engine::kPi / 180.0f; }

void EffectRandomRolling::Update() {
  rollRestTime -= engine::Time::deltaTime();
  if (rollRestTime >= 0.0f) return;
  angle = engine::Random::Range(0.0f, 360.0f);
  transform().Rotate(engine::Vector3(0.0f, angle, 0.0f), true);
  // A wait shorter than a frame still gives at most one turn per frame.
  rollRestTime = engine::Random::Range(0.0f, rollWaitTime);
}

}  // namespace game
