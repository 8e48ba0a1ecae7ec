/*
 * Sends a shot along +Z and tells each enemy it enters to stop. A hit does not destroy the shot,
 * so one can stop several enemies; it ends when the field check reports it gone.
 */
#include "game/player/StanShot.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/ShotFieldCheck.h"

namespace game {

void StanShot::InitEachClass() {
  waitAttackFrame = 1;
  hitSound = MySound::SE_HIT_VALCAN;
  stopTime = 20.0f;
  if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) body->velocity = engine::Vector3(0, 0, velocity);
}

void StanShot::UpdateEachClass() {
  if (ShotFieldCheck::HasLeft(time, transform().position())) engine::Destroy(&gameObject());
}

void StanShot::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Enemy")) return;
  // The handler is found by name, so enemies must keep answering to "Stop".
  other.gameObject().SendMessage("Stop", engine::Value(stopTime));
  CreateHitEffect(transform().position());
  MySound::Play(hitSound, MySound::ONCE);
}

}  // namespace game
