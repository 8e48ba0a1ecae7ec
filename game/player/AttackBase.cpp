/*
 * Gives shots their shared frame loop and contact handling. Update raises attackFlag on the frames
 * when the shot may hit, and the four contact handlers do nothing while it is down. A hit sends
 * AddDamage, shows the effect and plays the sound; the Enter handlers then destroy the shot, while
 * the Stay handlers leave it to hit again.
 */
#include "game/player/AttackBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "game/player/PlayerController.h"

namespace game {
AttackBase::AttackBase() { On("MyDestroy", &AttackBase::MyDestroy); }

void AttackBase::Awake() {
  hitSound = MySound::NO_SOUND;
  refTransform = &transform();
  attackFlag = false;
  // Runs last so that a subclass can replace the defaults above, such as the sound.
  InitEachClass();
}

void AttackBase::Start() { StartEachClass(); }

void AttackBase::StartEachClass() {
  engine::Vector3 position = transform().position();
  position.y = 0;
  transform().setPosition(position);
}

void AttackBase::Update() {
  // A shot without a throttle setting never hits; the counter stays put so it cannot overflow.
  if (waitAttackFrame <= 0) {
    attackFlag = false;
  } else {
    // With waitAttackFrame 3 the counter goes 1, 2, 3; the third frame raises the flag and resets
    // the counter to 0.
    ++passAttackFrame;
    attackFlag = passAttackFrame >= waitAttackFrame;
    if (attackFlag) passAttackFrame = 0;
  }
  UpdateEachClass();
}

void AttackBase::UpdateEnterPlayer(engine::Collider& other) {
  // A shot already spent in this frame's contacts does not hit a second target.
  if (!attackFlag || gameObject().IsDestroyRequested()) return;
  // Any collider ends the shot, but only an enemy takes damage.
  if (other.CompareTag("Enemy")) SendDamage(other, attackPoint);
  CreateHitEffect(transform().position());
  MySound::Play(hitSound, MySound::ONCE);
  engine::Destroy(&gameObject());
}

void AttackBase::UpdateStayPlayer(engine::Collider& other) {
  if (!attackFlag) return;
  if (other.CompareTag("Enemy")) SendDamage(other, attackPoint);
  CreateHitEffect(other.transform().position());
  MySound::Play(hitSound, MySound::ONCE);
}

void AttackBase::UpdateEnterEnemy(engine::Collider& other) {
  if (!attackFlag || gameObject().IsDestroyRequested()) return;
  if (!other.CompareTag("Player")) return;
  // The sign tells the sides apart: attackPoint 1 reaches the player as -1 and an enemy as 1.
  SendDamage(other, -attackPoint);
  CreateHitEffect(transform().position());
  MySound::Play(hitSound, MySound::CREATE_ONCE);
  engine::Destroy(&gameObject());
}

void AttackBase::UpdateStayEnemy(engine::Collider& other) {
  if (!attackFlag) return;
  if (!other.CompareTag("Player")) return;
  SendDamage(other, -attackPoint);
  CreateHitEffect(other.transform().position());
  MySound::Play(hitSound, MySound::ONCE);
}

// For example, 4.0 becomes about -2.28, but 10.0 becomes about 3.72, still above pi.
void AttackBase::RADREV(float& angle) {
  if (angle > engine::kPi) {
    angle -= 2 * engine::kPi;
  } else if (angle < -engine::kPi) {
    angle += 2 * engine::kPi;
  }
}

void AttackBase::InitAttackBase(PlayerController* player) { refPlayerCtrl = player; }

void AttackBase::Reset() { refPlayerCtrl.Reset(); }

void AttackBase::CreateHitEffect(engine::Vector3 position) const {
  if (hitEffectPrefab) engine::Instantiate(*hitEffectPrefab, position, engine::kIdentityRotation);
}

void AttackBase::SendDamage(engine::Collider& other, float amount) {
  other.gameObject().SendMessage("AddDamage", engine::Value(amount));
}

}  // namespace game
