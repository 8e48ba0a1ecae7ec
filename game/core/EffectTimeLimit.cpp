/*
 * Adds up frame time and destroys the object once the sum passes the limit.
 */
#include "game/core/EffectTimeLimit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void EffectTimeLimit::Update() {
  time += engine::Time::deltaTime();
  if (time > timeLimit) engine::Destroy(&gameObject());
}

}  // namespace game
