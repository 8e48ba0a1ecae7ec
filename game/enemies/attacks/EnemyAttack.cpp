/*
 * Sets up a plain enemy shot, turns it to face its flight direction, removes it once it is off
 * screen and hands trigger contacts to UpdateEnterEnemy.
 */
#include "game/enemies/attacks/EnemyAttack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Hit.h"

namespace game {

void EnemyAttack::InitEachClass() {
  attackPoint = 1.0f;
  waitAttackFrame = 1;
  hitSound = MySound::SE_HIT_VALCAN;
}

void EnemyAttack::StartEachClass() {
  const engine::Rigidbody* body = gameObject().GetComponent<engine::Rigidbody>();
  if (!body) return;
  const engine::Vector3 velocity = body->velocity;
  // A shot at rest has no direction to look along, so it keeps its rotation.
  if (glm::length(velocity) > 0.0f) transform().setRotation(engine::Rotation::LookRotation(velocity));
}

void EnemyAttack::UpdateEachClass() {
  time -= engine::Time::deltaTime();
  // The screen test runs once per SCREEN_TEST_SPAN, so a shot may stay a little while after
  // leaving.
  if (time >= 0.0f) return;
  time = SCREEN_TEST_SPAN;
  const engine::Vector3 position = transform().position();
  if (Hit::HitScreenOutSurplus(position.x, position.z)) engine::Destroy(&gameObject());
}

void EnemyAttack::OnTriggerEnter(engine::Collider& other) { UpdateEnterEnemy(other); }

}  // namespace game
