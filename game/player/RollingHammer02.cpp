/*
 * Moves the hammer by recomputing its place from the holder's position and its own angle on each
 * update. The start step turns the parent link into a plain reference, and the update ends the
 * hammer once that reference is empty. Hits come from two sides: trigger entries, and a search for
 * enemy bullets inside the hammer's sphere.
 */
#include "game/player/RollingHammer02.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/MyMath.h"

namespace game {

void RollingHammer02::InitEachClass() {
  waitAttackFrame = 1;
  hitSound = MySound::SE_HIT_VALCAN;
  rollSpeed = kRollSpeed;
  limitLength = 5.0f;
  // This default overwrites the radius, so Set has to run after this step for its length to last.
  nowLength = 5.0f;
  lengthSpeed = 6.0f;
  deg2Rad = engine::kPi / 180.0f;
  refRigidbody = gameObject().GetComponent<engine::Rigidbody>();
}

void RollingHammer02::Set(int /*type*/, float ap, float angle, float length) {
  attackPoint = ap;
  rollDirection = -1;
  rollAngle = angle;
  nowLength = length;
  rollOrigin = engine::Vector3(0, 0, 0);
}

void RollingHammer02::StartEachClass() {
  // The parent is read before the hammer is detached; the other way round the holder would be
  // lost.
  engine::Transform* parent = transform().parent();
  refPlayerTransform = parent ? &parent->gameObject() : nullptr;
  transform().SetParent(nullptr, true);
}

void RollingHammer02::UpdateEachClass() {
  // The boss entrance and the stage end remove the holder directly; the hammers go with it.
  if (deleteFlag || !refPlayerTransform) {
    engine::Destroy(&gameObject());
    return;
  }
  // At 8 radians per second a frame of 0.02 s turns the hammer by -0.16, a full circle in about
  // 0.79 s.
  rollAngle += engine::Time::deltaTime() * rollSpeed * static_cast<float>(rollDirection);
  RADREV(rollAngle);
  PlaceAround(refPlayerTransform->transform().position());
  if (attackFlag) KnockOutEnemyShots();
}

void RollingHammer02::KnockOutEnemyShots() {
  // The player's shots pass through enemy bullets in the layer matrix, so the hammer looks for
  // the bullets it covers itself.
  const auto* body = gameObject().GetComponent<engine::SphereCollider>();
  if (!body) return;
  const int layer = engine::LayerMask::NameToLayer("EnemyAttack");
  // A missing layer would make the shift below invalid.
  if (layer < 0) return;
  // The larger ground-plane scale counts: radius 0.5 with scales 2 and 3 reaches 1.5.
  const float reach = body->radius * std::max(transform().lossyScale().x, transform().lossyScale().z);
  for (engine::Collider* shot : engine::Physics::OverlapSphere(transform().position(), reach, 1 << layer)) {
    // A bullet already marked for destruction is passed over, so it does not bring a second effect
    // and sound.
    if (!shot->CompareTag("AttackEnemy") || shot->gameObject().IsDestroyRequested()) continue;
    engine::Destroy(&shot->gameObject());
    CreateHitEffect(transform().position());
    MySound::Play(hitSound, MySound::ONCE);
  }
}

// Height comes from the centre and rollOrigin alone; the circle lies in the x-z plane.
void RollingHammer02::PlaceAround(engine::Vector3 centre) {
  transform().setPosition(
      centre + rollOrigin +
      engine::Vector3(MyMath::t_Cos(rollAngle) * nowLength, 0.0f, MyMath::t_Sin(rollAngle) * nowLength));
}

// The hammer does not destroy itself here, which is what lets it go on to further targets.
void RollingHammer02::OnTriggerEnter(engine::Collider& other) {
  if (!attackFlag) return;
  if (other.CompareTag("Enemy")) {
    SendDamage(other, attackPoint);
  } else if (other.CompareTag("AttackEnemy")) {
    engine::Destroy(&other.gameObject());
  }
  CreateHitEffect(transform().position());
  MySound::Play(hitSound, MySound::ONCE);
}

void RollingHammer02::MyDestroy() {
  deleteFlag = true;
  engine::Destroy(&gameObject());
}

}  // namespace game
