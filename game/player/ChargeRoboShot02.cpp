/*
 * Widens a beam along x while holding its rotation at identity, and hands lasting contacts to the
 * base class.
 */
#include "game/player/ChargeRoboShot02.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game {

void ChargeRoboShot02::InitEachClass() {
  scale = transform().localScale();
  scale.x = START_WIDTH;
  transform().setLocalScale(scale);
  scaleSpeed = 1.08f;
  hitSound = MySound::SE_HIT_LASER;
  waitAttackFrame = 3;
}

void ChargeRoboShot02::StartEachClass() { transform().setRotation(engine::kIdentityRotation); }

void ChargeRoboShot02::UpdateEachClass() {
  transform().setRotation(engine::kIdentityRotation);
  // Growth is per update, not per second: 0.03 becomes 0.0324, then about 0.035, and the 37th step
  // meets the cap.
  scale.x = std::min(scale.x * scaleSpeed, SCALE_MAX);
  transform().setLocalScale(scale);
}

void ChargeRoboShot02::OnTriggerStay(engine::Collider& other) { UpdateStayPlayer(other); }

}  // namespace game
