/*
 * Replaces the base main shot with two parallel bullets that follow the controller's direction,
 * keeping the base timer and option flag in step.
 */
#include "game/player/PlayerGun01.h"

#include <cmath>

#include "engine/core/Math.h"
#include "game/player/AttackBase.h"
#include "game/player/PlayerController.h"

namespace game {

void PlayerGun01::CreateMain(engine::Vector3 position) {
  if (mainWaitTime >= 0) return;
  const engine::Vector3 origin = position + mainOffset;
  float degrees = 0;
  if (PlayerController* controller = PC_script.Get()) degrees = controller->GetDirection();
  // NaN or infinity would spread into the bullets' positions and velocities.
  if (!std::isfinite(degrees)) degrees = 0;
  if (degrees > 360) degrees -= 360;
  const float facing = degrees * deg2Rad;
  // Zero degrees is +Z here, unlike AngleDirection. Facing 0 flies along (0, 0, 1) with bullets at
  // X +1 and -1.
  const engine::Vector3 direction = glm::normalize(engine::Vector3(std::sin(facing), 0, std::cos(facing)));
  // One unit either side of the facing; both bullets fly along it.
  for (float side : {engine::kPi / 2, -engine::kPi / 2}) {
    float offsetAngle = facing + side;
    AttackBase::RADREV(offsetAngle);
    const engine::Vector3 offset(std::sin(offsetAngle), 0, std::cos(offsetAngle));
    CreateBullet(mainPrefab, origin + offset, mainVelocity * direction);
  }
  mainWaitTime = MAIN_WAIT_TIME;
  optionAttackFlag = true;
}

}  // namespace game
