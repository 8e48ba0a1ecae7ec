/*
 * Holds a shot back: Start takes over the velocity its body was given, and Update waits out the
 * delay, passes that velocity to a newly made shot and destroys this object.
 */
#include "game/enemies/attacks/EnemyAttackCharge.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void EnemyAttackCharge::Start() {
  // The ball hangs at the muzzle; the velocity it was given is kept for the launch.
  if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) {
    // Must be saved before the body is zeroed, or the shot would launch with no speed.
    moveVector = body->velocity;
    body->velocity = engine::Vector3(0, 0, 0);
  }
}

void EnemyAttackCharge::Update() {
  time += engine::Time::deltaTime();
  if (time <= CHARGE_TIME) return;
  if (chargePrefab) {
    engine::GameObject* shot = engine::Instantiate(*chargePrefab, transform().position(), transform().rotation());
    if (shot)
      if (auto* body = shot->GetComponent<engine::Rigidbody>()) body->velocity = moveVector;
  } else {
    engine::Debug::LogWarning("EnemyAttackCharge: " + gameObject().name + " has no shot template; it launches nothing");
  }
  // Reached with or without a template, so the charge ends either way.
  engine::Destroy(&gameObject());
}

}  // namespace game
