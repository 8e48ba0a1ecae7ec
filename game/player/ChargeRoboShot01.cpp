/*
 * Flies on through what it hits: contacts on an attack frame bring damage, sound and effect, while
 * a countdown spaces out the off-field test that removes it.
 */
#include "game/player/ChargeRoboShot01.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/core/Hit.h"

namespace game {

void ChargeRoboShot01::InitEachClass() {
  waitAttackFrame = 1;
  hitSound = MySound::SE_HIT_LAUNCHAR;
}

void ChargeRoboShot01::UpdateEachClass() {
  time -= engine::Time::deltaTime();
  if (time >= 0) return;
  // Starting from 0, the countdown makes its first test on the first frame with time elapsed.
  time = SCREEN_OUT_CHECK_TIME;
  if (Hit::HitScreenOutSurplus(transform().position())) engine::Destroy(&gameObject());
}

void ChargeRoboShot01::OnTriggerEnter(engine::Collider& other) {
  if (!attackFlag) return;
  if (other.CompareTag("Enemy")) SendDamage(other, attackPoint);
  MySound::Play(hitSound, MySound::CREATE_ONCE);
  CreateHitEffect(transform().position());
}

}  // namespace game
