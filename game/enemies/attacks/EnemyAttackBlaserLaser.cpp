/*
 * Keeps a particle beam on a weapon mount without staying its child. The start step swaps the
 * parent link for a handle, and each active update copies the mount's position and heading, feeds
 * the emitter a velocity and a sideways force, and eases the sway. Both MyDestroy and a lost mount
 * only raise deleteFlag; the end of an update acts on it once and moves to state 1, where updates
 * do nothing.
 */
#include "game/enemies/attacks/EnemyAttackBlaserLaser.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleEmitter.h"

namespace game {

void EnemyAttackBlaserLaser::InitEachClass() {
  engine::ParticleEmitter* emitter = gameObject().GetComponentInChildren<engine::ParticleEmitter>(true);
  if (!emitter) engine::Debug::LogWarning("EnemyAttackBlaserLaser: " + gameObject().name + " has no particle emitter");
  refParticleAnimator = emitter;
  refParticleEmitter = emitter;
  state = 0;
  waitAttackFrame = 3;
  hitSound = MySound::SE_HIT_VALCAN;
}

// A mount already marked for destruction counts as gone, so the beam ends without waiting for its
// removal.
engine::Transform* EnemyAttackBlaserLaser::ParentTransform() const {
  engine::GameObject* parent = refParentTransform.Get();
  return parent && !parent->IsDestroyRequested() ? &parent->transform() : nullptr;
}

// The parent must be read before SetParent clears it. A beam made without a parent keeps an empty
// handle and ends on its first update.
void EnemyAttackBlaserLaser::StartEachClass() {
  beforePosition = transform().position();
  engine::Transform* parent = transform().parent();
  refParentTransform = parent ? &parent->gameObject() : nullptr;
  forward = parent ? parent->forward() : transform().forward();
  transform().SetParent(nullptr);
}

void EnemyAttackBlaserLaser::UpdateEachClass() {
  if (state != 0) return;
  engine::ParticleEmitter* emitter = refParticleEmitter.Get();
  // This still uses the heading stored by the previous update or by the start step, since forward
  // is refreshed below.
  if (emitter) emitter->worldVelocity = forward * FORWARD_SPEED;

  if (engine::Transform* mount = ParentTransform()) {
    transform().setPosition(mount->position());
    forward = mount->forward();
  } else {
    deleteFlag = true;
  }

  const engine::Vector3 position = transform().position();
  const float dx = position.x - beforePosition.x;
  engine::Vector3 force{0, 0, 0};
  float target = 0.0f;
  if (dx < 0.0f) {
    force = engine::Vector3(ratio, 0, 0);
    target = SWAY_ANGLE;
  } else if (dx > 0.0f) {
    force = engine::Vector3(-ratio, 0, 0);
    target = -SWAY_ANGLE;
  }
  if (engine::ParticleEmitter* animator = refParticleAnimator.Get()) animator->force = force;
  // Covers a sixtieth of the remaining angle per update, whatever the frame time: from 0 toward 15
  // it goes to 0.25, then to about 0.496.
  angle += (target - angle) / 60.0f;
  transform().setRotation(engine::Transform::Euler(engine::Vector3(0, angle, 0)));
  beforePosition = position;

  if (deleteFlag) {
    if (engine::ParticleEmitter* animator = refParticleAnimator.Get()) animator->autodestruct = true;
    if (emitter) emitter->emit = false;
    transform().SetParent(nullptr);
    state = 1;
    // Without an emitter nothing would ever remove the beam.
    if (!emitter) engine::Destroy(&gameObject());
  }
}

void EnemyAttackBlaserLaser::MyDestroy() { deleteFlag = true; }

// The amount sent is a fixed -1; attackPoint plays no part here.
void EnemyAttackBlaserLaser::OnParticleCollision(engine::GameObject& other) {
  if (!other.CompareTag("Player")) return;
  other.SendMessage("AddDamage", engine::Value(-1));
  MySound::Play(hitSound, MySound::ONCE);
  CreateHitEffect(other.transform().position());
}

}  // namespace game
