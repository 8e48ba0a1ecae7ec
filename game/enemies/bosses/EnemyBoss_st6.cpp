/*
 * Drives a boss that runs three independent cycles side by side in battle: the clip that opens and
 * shuts its parts, the sideways sweep and the attack steps. UpdateMain first goes through
 * approach, PrepareBattle and TuneMounts, one state after another; from then on state holds the
 * sweep's phase. Each cycle keeps its own timer or position test, so none waits for another. The
 * attack steps only give orders to mounts that are still there, and the boss's own Attack and Spin
 * join in once no part is left.
 */
#include "game/enemies/bosses/EnemyBoss_st6.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/enemies/bosses/BossWeaponBase.h"

namespace game {

EnemyBoss_st6::EnemyBoss_st6() {
  On("Order_00", &EnemyBoss_st6::Order_00);
  On("Order_01", &EnemyBoss_st6::Order_01);
}

void EnemyBoss_st6::EachBossInit() {
  refAnimation = CoreAnimation();
  AddDefaultClipFrames(dummyAnimName, kDummyClipLastFrame);
  animWaitTime = animWaitTimer = kClipPause;
  FindMounts(kAttackerNames, attackerObject, attackerScript);
  // The mounts stay off until PrepareBattle switches them on, so none acts during the approach.
  for (const auto& mount : attackerScript)
    if (BossWeaponBase* script = mount.Get()) script->setEnabled(false);
  const int level = Difficulty();
  // Higher levels stream longer and faster. Level 0 gives 8 orders 0.46 s apart and 0.2 s added to
  // the longer waits; level 4 gives 12 orders 0.30 s apart and 0.2 s taken off.
  attackerContinue = level + 8;
  attackerContinueTime = 0.5f - 0.04f * static_cast<float>(level + 1);
  attackerTimeLevel = 0.2f - 0.1f * static_cast<float>(level);
  backObject_ = FindInBoss(kBackMountPath);
  backScript = MountOf(backObject_.Get(), kBackMountPath);
}

BossWeaponBase* EnemyBoss_st6::Attacker(int index) const { return Live(attackerObject[index], attackerScript[index]); }

void EnemyBoss_st6::UpdateMain() {
  if (state == 0) {
    if (ApproachStep()) state = 1;
    return;
  }
  if (state == 1) {
    if (refAnimation && refAnimation->IsPlaying()) return;
    PrepareBattle();
    state = 2;
    return;
  }
  if (state == 2) {
    TuneMounts();
    // The sweep values start at 3, which keeps state above 1, as the clip handlers demand.
    state = SWEEP_STATE::TO_ROUTE_POINT;
    return;
  }
  UpdateClip();
  UpdateSweep();
  UpdateAttack();
  if (isInvalid) {
    isInvalid = IsAnyPartAlive();
    return;
  }
  if (IsEnemyAttack && IsEnemyAttack()) Attack();
  Spin();
}

void EnemyBoss_st6::PrepareBattle() {
  OpenParts();
  if (refAnimation) {
    if (auto dummy = refAnimation->GetClip(dummyAnimName)) {
      dummy->AddEvent(kOpenTime, "Order_00");
      dummy->AddEvent(kShutTime, "Order_01");
      refAnimation->clip = dummy;
      refAnimation->SetSpeed(dummyAnimName, animSpeed);
    }
  }
  for (const auto& mount : attackerScript)
    if (BossWeaponBase* script = mount.Get()) script->setEnabled(true);
}

// After the opening: a closed part's mount works out its own numbers when it is first switched on.
void EnemyBoss_st6::TuneMounts() {
  // Index 0 is left out; the rear mount gets its own settings through backScript below.
  for (int i = 1; i < BOSS_ATTACKER::MAX; ++i)
    if (BossWeaponBase* mount = Attacker(i)) mount->SetShotNum(1);
  for (int i : kForwardMounts)
    if (BossWeaponBase* mount = Attacker(i)) mount->SetShotNum(1);
  // This must follow the general loop, which has just set these two mounts, 5 and 11, to one shot.
  for (int i : kAimedMounts)
    if (BossWeaponBase* mount = Attacker(i)) mount->SetShotNum(kAimedBurstShots);
  if (BossWeaponBase* back = Live(backObject_, backScript)) {
    back->SetAttackTimeRatio(backAttackRatio);
    back->SetSlipAnlge(ATTACK_BAMPER_SLIP_ANGLE);
  }
  Order_01();
}

void EnemyBoss_st6::UpdateClip() {
  // The pause counts down only while the clip stands still, so it is measured from the end of a
  // pass, not from its start.
  if (!refAnimation || refAnimation->IsPlaying()) return;
  animWaitTimer -= engine::Time::deltaTime();
  if (animWaitTimer >= 0.0f) return;
  refAnimation->Play(dummyAnimName);
  animWaitTimer = animWaitTime;
}

void EnemyBoss_st6::UpdateSweep() {
  const float dt = engine::Time::deltaTime();
  switch (state) {
    case SWEEP_STATE::TO_ROUTE_POINT:
      MoveBy(engine::Vector3(0.0f, 0.0f, moveVelocity * dt));
      // A route without a second point ends the advance after one step.
      if (route.size() < 2 || Position().z >= route[1].z) state = SWEEP_STATE::TO_LEFT;
      return;
    case SWEEP_STATE::TO_LEFT:
      MoveBy(engine::Vector3(-kSweepSpeedRatio * moveVelocity * dt, 0.0f, 0.0f));
      // The turning points lie at half the screen edges: with edges at -10 and 10 the boss swings
      // between -5 and 5.
      if (Position().x <= screenLeft * 0.5f) state = SWEEP_STATE::TO_RIGHT;
      return;
    default:
      MoveBy(engine::Vector3(kSweepSpeedRatio * moveVelocity * dt, 0.0f, 0.0f));
      if (Position().x >= screenRight * 0.5f) state = SWEEP_STATE::TO_LEFT;
      return;
  }
}

void EnemyBoss_st6::UpdateAttack() {
  attackerTimer -= engine::Time::deltaTime();
  switch (attackerState) {
    // The turn comes before the timer check so that it goes on in every frame of the step. At
    // level 0 the waits after the three bursts are 0.85, 0.85 and 1.95 s.
    case ATTACK_STEP::AIMED_BURSTS:
      TurnToward(0.0f, kSquareUpRate);
      if (attackerTimer >= 0.0f) return;
      Order(kAimedMounts, 2);
      attackerTimer = kAimedBurstWait;
      if (++attackerSubState >= kAimedBursts) {
        attackerTimer = kAfterBurstsWait;
        attackerSubState = 0;
        attackerState = ATTACK_STEP::FORWARD_STREAM;
      }
      attackerTimer += attackerTimeLevel;
      return;
    case ATTACK_STEP::FORWARD_STREAM:
      AimAtPlayer();
      // A playerAngle of 270 gives yaw 0, the heading of the burst step; 240 gives yaw 30.
      TurnToward(270.0f - playerAngle, kFacePlayerRate);
      if (attackerTimer >= 0.0f) return;
      Order(kForwardMounts, 2);
      attackerTimer = attackerContinueTime;
      if (++attackerSubState >= attackerContinue) {
        attackerTimer = kAfterStreamWait + attackerTimeLevel;
        attackerSubState = 0;
        attackerState = ATTACK_STEP::MISSILE_VOLLEY;
      }
      return;
    default:
      if (attackerTimer >= 0.0f) return;
      Order(kMissileLaunchers, 8);
      attackerTimer = kAfterStreamWait + attackerTimeLevel;
      attackerState = ATTACK_STEP::AIMED_BURSTS;
      return;
  }
}

// count must not exceed the length of the index array, since nothing here checks it. Lost mounts
// are passed over.
void EnemyBoss_st6::Order(const int* indices, int count) {
  for (int i = 0; i < count; ++i)
    if (BossWeaponBase* mount = Attacker(indices[i])) mount->OrderAttack();
}

// Each call covers a share of the remaining angle, so the turn eases out: at 0.05 a frame, about
// 36% is left after 20 frames. Frame time plays no part.
void EnemyBoss_st6::TurnToward(float yawDegrees, float share) {
  const engine::Quaternion target = engine::Transform::Euler(engine::Vector3(0.0f, yawDegrees, 0.0f));
  transform().setRotation(engine::Rotation::Slerp(transform().rotation(), target, share));
}

void EnemyBoss_st6::Order_00() {
  if (!enabled() || state <= 1) return;
  ShieldParts(false);
}

void EnemyBoss_st6::Order_01() {
  if (!enabled() || state <= 1) return;
  ShieldParts(true);
}

}  // namespace game
