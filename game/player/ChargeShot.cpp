#include "game/player/ChargeShot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/core/Hit.h"

namespace game {

void ChargeShot::InitEachClass() {
  waitAttackFrame = 1;
  hitSound = MySound::SE_HIT_LAUNCHAR;
}

void ChargeShot::UpdateEachClass() {
  // Never reset: from the first frame on the test runs every frame.
  time -= engine::Time::deltaTime();
  if (time < 0 && Hit::HitScreenOutSurplus(transform().position())) engine::Destroy(&gameObject());
}

// Damage to an enemy, then the sound and the effect at the shot, for any contact on an attack
// frame; the shot flies on.
void ChargeShot::OnTriggerEnter(engine::Collider& other) {
  if (!attackFlag) return;
  if (other.CompareTag("Enemy")) SendDamage(other, attackPoint);
  MySound::Play(hitSound, MySound::CREATE_ONCE);
  CreateHitEffect(transform().position());
}

}  // namespace game
