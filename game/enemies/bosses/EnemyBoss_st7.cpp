/*
 * Steers a boss through its entry clip into a battle of two phases, while a charge-ball cycle runs
 * through both. As long as parts live, UpdateMain lets the boss make a half turn once its front
 * part is gone; after that it attacks and spins by itself. UpdateCharge counts its own timer and
 * alternates three aimed balls with one order to the wing lasers.
 */
#include "game/enemies/bosses/EnemyBoss_st7.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/MyMath.h"
#include "game/core/MySound.h"
#include "game/enemies/bosses/BossWeaponBase.h"

namespace game {

void EnemyBoss_st7::EachBossInit() {
  backObject_ = FindInBoss(kBackMountPath);
  backScript = MountOf(backObject_.Get(), kBackMountPath);
  headObject = FindInBoss(kHeadName);
  if (!headObject)
    engine::Debug::LogWarning(gameObject().name + ": no head \"" + kHeadName + "\"; it fires no charge ball");
  // Difficulty 0 waits 0.52 s and difficulty 4 waits 0.48 s. The timer starts full, so the first
  // ball comes one wait into the battle.
  chargeWaitTime = chargeTime = 0.52f - 0.01f * static_cast<float>(Difficulty());
  leftWingScript = MountOf(leftWingObject.Get(), "left wing laser");
  rightWingScript = MountOf(rightWingObject.Get(), "right wing laser");
}

BossWeaponBase* EnemyBoss_st7::Back() const { return Live(backObject_, backScript); }

void EnemyBoss_st7::UpdateMain() {
  engine::Animation* animation = CoreAnimation();
  if (state == 0) {
    if (!ApproachStep()) return;
    if (animation) animation->Play(kEntryClip);
    state = 1;
    return;
  }
  if (state == 1) {
    if (animation && animation->IsPlaying(kEntryClip)) return;
    OpenParts();
    if (BossWeaponBase* back = Back()) {
      back->SetAttackTimeRatio(kBackAttackRatio);
      back->SetSlipAnlge(ATTACK_BAMPER_SLIP_ANGLE);
    }
    state = 2;
    return;
  }
  if (bossType != 0 && animation && !animation->IsPlaying(kEntryClip)) animation->Play(kEntryClip);
  MoveUpdate();
  // MoveUpdate may end with the boss marked for destruction, and nothing further should be fired
  // or turned then.
  if (gameObject().IsDestroyRequested()) return;
  if (isInvalid) {
    isInvalid = IsAnyPartAlive();
    if (isInvalid) UpdateHalfTurn();
  } else {
    if (IsEnemyAttack && IsEnemyAttack()) Attack();
    Spin();
  }
  UpdateCharge();
}

void EnemyBoss_st7::UpdateHalfTurn() {
  switch (rotateState) {
    case ROTATE_STATE::FRONT_PRESENT:
      if (!FindInBoss(kFrontPartPath)) rotateState = ROTATE_STATE::TURNING;
      return;
    case ROTATE_STATE::TURNING: {
      const float turn = rotSpeed * engine::Time::deltaTime();
      // The angle counts up whatever the sign of rotSpeed, while the rotation below keeps that
      // sign. A turn in either direction therefore reaches the limit.
      rotateAngle += std::fabs(turn);
      if (rotateAngle >= kHalfTurn) {
        rotateAngle = kHalfTurn;
        rotateState = ROTATE_STATE::TURNED;
        // Turned round, the wing lasers take up firing on their own as well.
        for (const char* path : {kLeftWingLaserPath, kRightWingLaserPath})
          if (engine::GameObject* laser = FindInBoss(path)) laser->SendMessage("SetAutoAttack", true);
      }
      transform().Rotate(engine::Vector3(0.0f, turn, 0.0f), false);
      return;
    }
    default:
      return;
  }
}

void EnemyBoss_st7::UpdateCharge() {
  // Without a head the whole cycle stands still, the wing orders included.
  if (state <= 1 || !headObject) return;
  chargeTime -= engine::Time::deltaTime();
  if (chargeTime >= 0.0f) return;
  AimAtPlayer();
  // chargeState is a float that holds whole steps 0 to 3, hence the cast. At difficulty 2 the
  // waits are 0.5 s plus kBallSpacing after the first and second balls, then 1 s after the third
  // and 1 s after the wings.
  switch (static_cast<int>(chargeState)) {
    case 0:
    case 1:
      CreateChargeAttack(playerRadian);
      chargeTime = chargeWaitTime + kBallSpacing;
      chargeState += 1.0f;
      return;
    case 2:
      CreateChargeAttack(playerRadian);
      chargeTime = 2.0f * chargeWaitTime;
      chargeState = 3.0f;
      return;
    default:
      OrderWings();
      chargeTime = 2.0f * chargeWaitTime;
      chargeState = 0.0f;
      return;
  }
}

void EnemyBoss_st7::OrderWings() {
  for (BossWeaponBase* wing : {Live(leftWingObject, leftWingScript), Live(rightWingObject, rightWingScript)})
    if (wing) wing->OrderAttack();
}

// If the head, the template or the new ball is missing, it returns without a sound, and
// UpdateCharge still moves on to its next step. The caller must refresh the aim first, as rad is
// used as given.
void EnemyBoss_st7::CreateChargeAttack(float rad) {
  engine::Transform* head = LiveTransform(headObject);
  const std::shared_ptr<engine::Prefab> charge = GetEnemyShot(SHOT_TYPE::CHARGE);
  if (!head || !charge) return;
  engine::GameObject* ball = engine::Instantiate(charge, head->position(), head->rotation());
  if (!ball) return;
  ball->transform().SetParent(head, true);
  if (auto* body = ball->GetComponent<engine::Rigidbody>())
    body->velocity = engine::Vector3(MyMath::t_Cos(rad), 0.0f, MyMath::t_Sin(rad)) * shotVelocity;
  MySound::Play(MySound::SE_SHOT_VULCAN_MIN, MySound::ONCE);
}

}  // namespace game
