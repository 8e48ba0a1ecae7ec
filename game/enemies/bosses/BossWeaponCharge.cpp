/*
 * Launches one ball per timer run or order, and plays the sound only if the ball was created.
 */
#include "game/enemies/bosses/BossWeaponCharge.h"

#include "game/core/MySound.h"

namespace game {

void BossWeaponCharge::UpdateMain() {
  if (CountDownToShot()) OrderAttack();
}

void BossWeaponCharge::OrderAttack() {
  if (!CreateAtMuzzle(attackPrefab, true, true)) return;
  MySound::Play(MySound::SE_SHOT_VULCAN_MIN, MySound::ONCE);
}

}  // namespace game
