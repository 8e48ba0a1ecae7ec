/*
 * Fires homing missiles in bursts, using attackRestTime between bursts and attackContinueTime
 * between the missiles of one.
 */
#include "game/enemies/bosses/BossWeaponMissile.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/MySound.h"
#include "game/enemies/EnemyShotLinks.h"

namespace game {

void BossWeaponMissile::EachStart() { shotVelocity *= 0.9f; }

void BossWeaponMissile::UpdateMain() {
  // The timer stays below 0 for the whole burst.
  if (attackRestTime >= 0.0f && !TimerRunOut()) return;
  // Runs only during a burst. It starts at 0, so the first burst fires at once; later bursts begin
  // with the 0.2 s left over from the last missile.
  attackContinueTime -= engine::Time::deltaTime();
  if (attackContinueTime > 0.0f) return;
  OrderAttack();
  ++attackCount;
  if (attackCount >= std::max(1, attackNumHorming)) {
    attackCount = 0;
    attackRestTime = attackSpanTime;
  }
  attackContinueTime = ATTACK_CONTINUE_TIME;
}

void BossWeaponMissile::OrderAttack() {
  engine::GameObject* missile = CreateAtMuzzle(attackPrefab, false, false);
  if (!missile) return;
  engine::Vector3 heading = transform().forward();
  const float len = glm::length(heading);
  // A zero-length forward cannot be normalised, so the missile then heads down the field.
  heading = len > 0.0f ? heading / len : engine::Vector3(0.0f, 0.0f, -1.0f);
  EnemyShotLinks::SetUpGuideShot(*missile, shotVelocity, heading, PlayerTransform());
  MySound::Play(MySound::SE_SHOT_VULCAN_MIN, MySound::ONCE);
}

}  // namespace game
