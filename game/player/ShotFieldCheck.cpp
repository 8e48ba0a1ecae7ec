/*
 * Between two looks the answer is false even for a shot already outside; the caller keeps the
 * timer.
 */
#include "game/player/ShotFieldCheck.h"

#include "engine/core/Time.h"
#include "game/core/Hit.h"

namespace game {

bool ShotFieldCheck::HasLeft(float& timer, engine::Vector3 position) {
  timer -= engine::Time::deltaTime();
  if (timer >= 0) return false;
  timer = CHECK_TIME;
  return Hit::HitScreenOutSurplus(position);
}

}  // namespace game
