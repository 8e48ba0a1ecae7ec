/*
 * Fires a ring bullet from its own template, loaded by path, instead of attackPrefab.
 */
#include "game/enemies/bosses/BossWeaponRing.h"

#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "game/core/MySound.h"

namespace game {

void BossWeaponRing::EachAwakeInit() {
  // Scales the speed already set, so this must run once per mount.
  shotVelocity *= 0.75f;
  ringPrefab = engine::Resources::Load<engine::Prefab>(kRingPath);
}

void BossWeaponRing::UpdateMain() {
  if (CountDownToShot()) OrderAttack();
}

void BossWeaponRing::OrderAttack() {
  // Tries again if the load at creation gave nothing.
  if (!ringPrefab) ringPrefab = engine::Resources::Load<engine::Prefab>(kRingPath);
  if (!CreateAtMuzzle(ringPrefab, true, false)) return;
  MySound::Play(MySound::SE_SHOT_VULCAN_MIN, MySound::ONCE);
}

}  // namespace game
