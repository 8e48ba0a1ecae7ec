/*
 * Carries a projectile from launch to impact. SetData gives it velocity and facing,
 * UpdateEachClass removes it once the field check says it has left, and the trigger handler trades
 * it for a burst on an enemy or item. Contact with anything else plays the hit sound and lets it
 * fly on.
 */
#include "game/player/SpreadShot01.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Rotation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/ShotFieldCheck.h"

namespace game {

void SpreadShot01::InitEachClass() {
  waitAttackFrame = 1;
  hitSound = MySound::SE_HIT_VALCAN;
}

void SpreadShot01::SetData(engine::Vector3 direction) {
  if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) body->velocity = direction * VELOCITY;
  transform().setRotation(engine::Rotation::LookRotation(direction));
}

void SpreadShot01::UpdateEachClass() {
  if (ShotFieldCheck::HasLeft(time, transform().position())) engine::Destroy(&gameObject());
}

void SpreadShot01::OnTriggerEnter(engine::Collider& other) {
  // Spent already by another contact of this frame: one burst a shot.
  if (gameObject().IsDestroyRequested()) return;
  MySound::Play(hitSound, MySound::ONCE);
  const engine::Vector3 position = transform().position();
  if (other.CompareTag("Enemy")) {
    // Only x and z come from the shot: a hit at (2, 0, 5) bursts at (2, 3, 5).
    CreateBurst({position.x, BURST_HEIGHT, position.z});
  } else if (other.CompareTag("Item")) {
    CreateBurst(position);
  }
}

void SpreadShot01::CreateBurst(engine::Vector3 position) {
  if (spreadPrefab) engine::Instantiate(*spreadPrefab, position, engine::kIdentityRotation);
  // Runs even when no prefab is set, so the shot is still used up.
  engine::Destroy(&gameObject());
}

}  // namespace game
