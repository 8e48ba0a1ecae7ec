/*
 * Cycles a muzzle beam through waiting, burning and fading, with state choosing which clock runs.
 * The timer counts only while waiting, so attackSpanTime is the gap between the end of one beam
 * and the start of the next.
 */
#include "game/enemies/bosses/BossWeaponBlasterLaser.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/MySound.h"

namespace game {

void BossWeaponBlasterLaser::EachAwakeInit() {
  attackSpanTime = 2.0f;
  attackRestTime = 2.0f;
  laserLimitTime = 2.0f;
}

void BossWeaponBlasterLaser::UpdateMain() {
  switch (state) {
    case STATE::WAIT:
      if (!CountDownToShot()) return;
      blasterLaserObject = CreateAtMuzzle(attackPrefab, false, true);
      // CountDownToShot has already restarted the timer, so a failed creation waits a whole span
      // before the next try.
      if (!blasterLaserObject) return;
      MySound::Play(MySound::SE_SHOT_LASER_MIN, MySound::ONCE);
      laserLimitRestTime = laserLimitTime;
      state = STATE::BEAM_ON;
      return;
    case STATE::BEAM_ON:
      if (!blasterLaserObject) {
        state = STATE::WAIT;
        return;
      }
      laserLimitRestTime -= engine::Time::deltaTime();
      if (laserLimitRestTime >= 0.0f) return;
      blasterLaserObject->SendMessage("MyDestroy");
      state = STATE::BEAM_FADING;
      return;
    default:
      if (!blasterLaserObject) state = STATE::WAIT;
      return;
  }
}

}  // namespace game
