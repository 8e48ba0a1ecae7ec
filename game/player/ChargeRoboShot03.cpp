/*
 * Flies a missile along a unit heading that is bent a little towards its target each frame until a
 * timer runs out, after which it goes straight on. Init must supply speed, heading and target
 * before the first update. The missile ends at its first contact or on leaving the field.
 */
#include "game/player/ChargeRoboShot03.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Rotation.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/core/Hit.h"
#include "game/core/MySound.h"

namespace game {
namespace {
// A direction this short cannot be normalised; the missile keeps its heading instead.
constexpr float kMinLength = 1e-6f;
}  // namespace

void ChargeRoboShot03::Awake() { refTransform = &transform(); }

void ChargeRoboShot03::Init(float speed, float angle, engine::GameObject* target) {
  refTargetTransform = target;
  velocity = speed;
  const double theta = angle * std::numbers::pi / 180.0;
  // Angle 0 gives about (0.71, 0, -0.71) and 90 gives (0, 0.71, -0.71); normalising keeps the pace
  // equal to velocity.
  moveVector =
      glm::normalize(engine::Vector3(static_cast<float>(std::cos(theta)), static_cast<float>(std::sin(theta)), -1.0f));
}

void ChargeRoboShot03::Start() {
  limitTime = LIMIT_TIME;
  Face();
  if (effectParticle) {
    if (engine::GameObject* effect =
            engine::Instantiate(*effectParticle, transform().position(), transform().rotation())) {
      effect->transform().SetParent(&transform(), true);
      refEffectTransform = effect;
    }
  }
  // Overwrites any power set before Start.
  attackPoint = ATTACK_POINT;
}

void ChargeRoboShot03::Update() {
  const float dt = engine::Time::deltaTime();
  limitTime -= dt;
  if (limitTime > 0) {
    if (engine::GameObject* target = refTargetTransform.Get()) {
      const engine::Vector3 toTarget = target->transform().position() - transform().position();
      if (glm::length(toTarget) > kMinLength) {
        // The pull is per frame, not scaled by dt: a target at right angles turns the heading by
        // about 11 degrees, while one exactly behind only shortens the sum to 0.8, so the heading
        // stays.
        const engine::Vector3 steered = moveVector + STEER * glm::normalize(toTarget);
        if (glm::length(steered) > kMinLength) moveVector = glm::normalize(steered);
      }
    }
  }
  transform().setPosition(transform().position() + moveVector * velocity * dt);
  Face();
  if (Hit::HitScreenOutSurplus(transform().position())) engine::Destroy(&gameObject());
}

void ChargeRoboShot03::OnTriggerEnter(engine::Collider& other) {
  // Once removal is requested, further contacts are ignored, so one missile damages at most one
  // object.
  if (gameObject().IsDestroyRequested()) return;
  if (other.CompareTag("Enemy") || other.CompareTag("Item")) {
    other.gameObject().SendMessage("AddDamage", engine::Value(attackPoint));
  }
  if (hitEffectPrefab) {
    engine::Instantiate(*hitEffectPrefab, other.transform().position(), engine::kIdentityRotation);
  }
  MySound::Play(MySound::SE_HIT_LAUNCHAR, MySound::CREATE_ONCE);
  engine::Destroy(&gameObject());
}

void ChargeRoboShot03::Face() { transform().setRotation(engine::Rotation::LookRotation(moveVector)); }

}  // namespace game
