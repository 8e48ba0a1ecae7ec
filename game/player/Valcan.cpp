/*
 * Handles a bullet that physics moves: it is turned along its velocity at the start, tested
 * against the field's edge on a timer, and hands contacts to the base class.
 */
#include "game/player/Valcan.h"

#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Hit.h"

namespace game {

void Valcan::InitEachClass() {
  waitAttackFrame = 1;
  hitSound = MySound::SE_HIT_VALCAN;
}

void Valcan::StartEachClass() {
  AttackBase::StartEachClass();
  if (const auto* body = gameObject().GetComponent<engine::Rigidbody>()) {
    // The velocity must be set before this runs, as the facing is not updated later.
    transform().setRotation(engine::Rotation::LookRotation(body->velocity));
  }
}

void Valcan::UpdateEachClass() {
  time -= engine::Time::deltaTime();
  if (time >= 0) return;
  // Between two tests a bullet at 20 units per second covers about 4 units.
  time = SCREEN_OUT_CHECK_TIME;
  if (Hit::HitScreenOutSurplus(transform().position())) engine::Destroy(&gameObject());
}

void Valcan::OnTriggerEnter(engine::Collider& other) { UpdateEnterPlayer(other); }

}  // namespace game
