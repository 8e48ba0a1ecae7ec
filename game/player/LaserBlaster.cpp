/*
 * Keeps a particle beam at its gun's position, pushing the particles against sideways motion and
 * easing the beam's yaw. The beam detaches at the start and follows the gun by reference, so it
 * can outlive it. An end request or a lost gun moves it from FIRING to WINDING_DOWN, where it no
 * longer follows and waits for removal.
 */
#include "game/player/LaserBlaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleEmitter.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerGun.h"

namespace game {

// Even levels 0, 2 and 4 give 1.25; odd levels 1, 3 and 5 give 3.
float LaserBlaster::PowerFactor(int level) { return level % 2 == 0 ? 1.25f : 3.0f; }

// The integer division comes before the cast, so levels go in pairs: 0 and 1 add 0, 2 and 3 add 2,
// 4 and 5 add 4.
float LaserBlaster::ExtraSpeed(int level) { return 2.0f * static_cast<float>(std::clamp(level, 0, 5) / 2); }

void LaserBlaster::InitEachClass() {
  waitAttackFrame = 3;
  hitSound = MySound::SE_HIT_VALCAN;
  refParticleEmitter = gameObject().GetComponent<engine::ParticleEmitter>();
  refParticleAnimator = refParticleEmitter;
  state = FIRING;
  // The starting speed is kept apart because the update rewrites worldVelocity each frame; adding
  // to the live value would pile up.
  if (engine::ParticleEmitter* emitter = refParticleEmitter.Get()) defaultVelocity = emitter->worldVelocity.z;
  level_ = std::clamp(GameManager::GetWeaponLevel(), 0, 5);
  attackPoint *= PowerFactor(level_);
}

void LaserBlaster::StartEachClass() {
  beforePosition = transform().position();
  engine::Transform* parent = transform().parent();
  // The parent must be read before the detach below, which clears it.
  refPlayerTransform = parent ? &parent->gameObject() : nullptr;
  transform().SetParent(nullptr, true);
}

void LaserBlaster::UpdateEachClass() {
  if (state == WINDING_DOWN) {
    // A beam whose particles never run out (switched off, say) still goes.
    windDownTime_ += engine::Time::deltaTime();
    if (windDownTime_ >= WIND_DOWN_LIMIT) engine::Destroy(&gameObject());
    return;
  }
  engine::GameObject* gun = refPlayerTransform.Get();
  // The boss entrance and the stage end may remove the gun's side of things directly.
  if (deleteFlag || !gun) {
    WindDown();
    return;
  }
  engine::ParticleEmitter* emitter = refParticleEmitter.Get();
  if (emitter) emitter->worldVelocity = engine::Vector3(0.0f, 0.0f, defaultVelocity + ExtraSpeed(level_));
  const engine::Vector3 position = gun->transform().position();
  transform().setPosition(position);
  const float dx = position.x - beforePosition.x;
  float target = 0.0f;
  engine::Vector3 force(0.0f);
  if (dx < 0.0f) {
    force = engine::Vector3(ratio, 0.0f, 0.0f);
    target = kBankAngle;
  } else if (dx > 0.0f) {
    force = engine::Vector3(-ratio, 0.0f, 0.0f);
    target = -kBankAngle;
  }
  if (engine::ParticleEmitter* animator = refParticleAnimator.Get()) animator->force = force;
  // Covers a sixtieth of the remaining gap per update: from 0 towards 15 the first step is 0.25
  // degrees, and later ones shrink.
  angle += (target - angle) * kBankRate;
  transform().setRotation(engine::Transform::Euler(engine::Vector3(0.0f, angle, 0.0f)));
  beforePosition = position;
}

void LaserBlaster::WindDown() {
  if (engine::ParticleEmitter* animator = refParticleAnimator.Get()) {
    animator->autodestruct = true;
    animator->emit = false;
  }
  transform().SetParent(nullptr, true);
  ReleaseFromGun();
  state = WINDING_DOWN;
}

void LaserBlaster::OnParticleCollision(engine::GameObject& other) {
  // State is not checked, so particles still in flight go on dealing damage during the wind-down.
  if (other.CompareTag("Enemy") || other.CompareTag("Item")) other.SendMessage("AddDamage", engine::Value(attackPoint));
  MySound::Play(hitSound, MySound::ONCE);
}

void LaserBlaster::MyDestroy() {
  // Only raises the flag; the next update starts the wind-down, while the gun's slot is freed at
  // once.
  deleteFlag = true;
  ReleaseFromGun();
}

void LaserBlaster::ReleaseFromGun() {
  // A winding-down beam must not stop the next one from being made.
  if (PlayerGun::subAttackObject == &gameObject()) PlayerGun::subAttackObject.Reset();
}

}  // namespace game
