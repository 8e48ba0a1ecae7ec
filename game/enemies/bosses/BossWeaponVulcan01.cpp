/*
 * Fires a fan along the mount's yaw.
 */
#include "game/enemies/bosses/BossWeaponVulcan01.h"

#include "engine/core/Transform.h"
#include "game/core/MyMath.h"

namespace game {

namespace {
// Sine goes to x and cosine to z, to match yaw: 0 degrees flies along +z, 90 along +x.
engine::Vector3 HeadingDirection(float radians) { return {MyMath::t_Sin(radians), 0.0f, MyMath::t_Cos(radians)}; }
}  // namespace

void BossWeaponVulcan01::UpdateMain() {
  if (CountDownToShot()) OrderAttack();
}

void BossWeaponVulcan01::OrderAttack() { CreateFan(transform().eulerAngles().y, &HeadingDirection); }

}  // namespace game
