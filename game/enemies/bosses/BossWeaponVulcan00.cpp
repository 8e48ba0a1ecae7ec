/*
 * Aims a fan at the player's position at the moment of firing.
 */
#include "game/enemies/bosses/BossWeaponVulcan00.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "game/core/MyMath.h"

namespace game {

namespace {
// Angles run from +x towards +z, so 270 degrees points along -z.
engine::Vector3 AngleDirection(float radians) { return {MyMath::t_Cos(radians), 0.0f, MyMath::t_Sin(radians)}; }
}  // namespace

void BossWeaponVulcan00::UpdateMain() {
  if (CountDownToShot()) OrderAttack();
}

void BossWeaponVulcan00::OrderAttack() {
  const engine::Vector3 from = refTransform ? refTransform->position() : transform().position();
  // No player: straight down the screen.
  float aim = 270.0f;
  if (engine::Transform* player = PlayerTransform()) {
    const engine::Vector3 to = player->position();
    // A player straight below gives -90 degrees, the same direction as the 270 used without a
    // player.
    aim = std::atan2(to.z - from.z, to.x - from.x) / deg2Rad;
  }
  CreateFan(aim, &AngleDirection);
}

}  // namespace game
