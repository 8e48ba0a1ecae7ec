#include "game/enemies/attacks/EnemyAttackGuideShot.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/core/Hit.h"
#include "game/core/MyMath.h"

namespace game {
namespace {
constexpr float kDeg2Rad = 0.017453292f;

// The heading flattened onto the play plane and made unit length; straight down the screen
// when nothing is left of it.
engine::Vector3 FlatUnit(engine::Vector3 v) {
  v.y = 0.0f;
  const float length = glm::length(v);
  if (!(length > 0.0f) || !std::isfinite(length)) return {0, 0, -1};
  return v / length;
}
}  // namespace

void EnemyAttackGuideShot::InitEachClass() {
  limitTime = LIMIT_TIME;
  smooth = SMOOTH;
  waitAttackFrame = 1;
  hitSound = MySound::SE_HIT_VALCAN;
}

void EnemyAttackGuideShot::Init(float speed, engine::Vector3 move, engine::Transform* target) {
  refTargetTransform = target ? &target->gameObject() : nullptr;
  velocity = speed * 0.5f;
  moveVector = FlatUnit(move);
}

void EnemyAttackGuideShot::Init(float speed, const engine::Vector3* move, engine::Transform* target) {
  Init(speed, move ? *move : moveVector, target);
}

engine::Transform* EnemyAttackGuideShot::TargetTransform() const {
  engine::GameObject* target = refTargetTransform.Get();
  return target ? &target->transform() : nullptr;
}

void EnemyAttackGuideShot::Turn(engine::Vector3 toTarget, float dt) {
  const float tx = toTarget.x, tz = toTarget.z;
  const float length = std::sqrt(tx * tx + tz * tz);
  // On top of the target any heading will do; a unit one keeps the speed unchanged.
  const float ux = length > 0.0f ? tx / length : 0.0f;
  const float uz = length > 0.0f ? tz / length : 1.0f;

  // The whole-degree table, as the missiles were tuned with it: the nominal 0.1-degree step reads as
  // cosine 1 and the sine of a full degree, so the heading turns about a degree a frame and grows a
  // little longer (faster) with every turn. Only a heading that already points at the target snaps.
  const float step = smooth * kDeg2Rad * dt;
  const float c = MyMath::t_Cos(step), s = MyMath::t_Sin(step);
  const float mx = moveVector.x, mz = moveVector.z;
  const float px = mx * c - mz * s, pz = mx * s + mz * c;

  float hx, hz;
  if (mx * ux + mz * uz >= mx * px + mz * pz) {
    hx = ux;
    hz = uz;
  } else {
    const float qx = mx * c + mz * s, qz = mz * c - mx * s;
    const bool plus = tx * px + tz * pz >= tx * qx + tz * qz;
    hx = plus ? px : qx;
    hz = plus ? pz : qz;
  }
  moveVector = engine::Vector3(hx, 0.0f, hz);
}

void EnemyAttackGuideShot::UpdateEachClass() {
  const float dt = engine::Time::deltaTime();
  if (state == 0) {
    // A lost target leaves the heading as it is.
    if (engine::Transform* target = TargetTransform()) Turn(target->position() - transform().position(), dt);
    limitTime -= dt;
    if (limitTime < 0.0f) state = 1;
  }

  transform().setPosition(transform().position() + moveVector * dt * velocity);
  transform().setRotation(engine::Rotation::LookRotation(moveVector));

  if (state == 1) {
    const engine::Vector3 position = transform().position();
    if (Hit::HitScreenOutSurplus(position.x, position.z)) engine::Destroy(&gameObject());
  }
}

void EnemyAttackGuideShot::Explode() {
  CreateHitEffect(transform().position());
  MySound::Play(hitSound, MySound::CREATE_ONCE);
}

void EnemyAttackGuideShot::OnTriggerEnter(engine::Collider& other) {
  if (!attackFlag || gameObject().IsDestroyRequested()) return;
  if (other.CompareTag("Player")) SendDamage(other, -attackPoint);
  Explode();
  engine::Destroy(&gameObject());
}

engine::GameObject* EnemyAttackGuideShot::AddDamage(float damage) {
  Explode();
  return EnemyAttackBase::AddDamage(damage);
}

}  // namespace game
