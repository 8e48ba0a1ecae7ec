/*
 * Fires a beam on a timer that stands still while the last beam exists, so the span counts from
 * the moment that beam has gone.
 */
#include "game/enemies/bosses/BossWeaponLaser.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/MySound.h"
#include "game/enemies/attacks/EnemyAttackLaser.h"

namespace game {

// Reads attackSpanTime, which must be set by now: a span of 4 brings the first beam after 2 s.
void BossWeaponLaser::EachAwakeInit() { attackRestTime = attackSpanTime * 0.5f; }

void BossWeaponLaser::UpdateMain() {
  if (createLaserObject) return;
  attackRestTime -= engine::Time::deltaTime();
  if (attackRestTime >= 0.0f) return;
  OrderAttack();
  // Restarts even if no beam could be created.
  attackRestTime = attackSpanTime;
}

void BossWeaponLaser::OrderAttack() {
  engine::GameObject* beam = CreateAtMuzzle(attackPrefab, false, true);
  if (!beam) return;
  if (laserDeathTime != 0.0f)
    if (auto* laser = beam->GetComponent<EnemyAttackLaser>())
      laser->SetData(laserDeathTime, EnemyAttackLaser::SCALE_MAX);
  createLaserObject = beam;
  MySound::Play(MySound::SE_SHOT_LASER_MIN, MySound::ONCE);
}

bool BossWeaponLaser::IsAttack() { return static_cast<bool>(createLaserObject); }

void BossWeaponLaser::SetLaserTime(float time) { laserDeathTime = time; }

}  // namespace game
