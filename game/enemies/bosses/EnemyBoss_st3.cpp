/*
 * Combines three attack sources: a timer that alternates missile and aimed volleys, clip events
 * for the rings and the charge, and a hold that keeps the clip stopped between passes. UpdateMain
 * runs the state step inside the hold logic, so the hold has the last word on whether the clip
 * plays. Mounts are tuned through the callback given to ApproachAndOpen.
 */
#include "game/enemies/bosses/EnemyBoss_st3.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/enemies/bosses/BossWeaponBase.h"

namespace game {

EnemyBoss_st3::EnemyBoss_st3() {
  On("OrderAttack_00", &EnemyBoss_st3::OrderAttack_00);
  On("OrderAttack_01", &EnemyBoss_st3::OrderAttack_01);
}

void EnemyBoss_st3::EachBossInit() {
  FindMounts(kAttackerNames, attackerObject, attackerScript);
  const int level = Difficulty();
  // Both timers start at the table's value, so the first volley also waits; level 2 gives 2.0 s.
  // The level must lie in 0 to 4.
  ver2WaitTime = ver2Time = kVolleyWait[level];

  refAnimation = CoreAnimation();
  if (auto dummy = AddDefaultClipFrames(dummyAnimName, kDummyClipLastFrame)) {
    // The harder difficulties ring at every entry of the table, the others at every other one.
    const int step = level >= GameManager::GAME_LEVEL::HARD ? 1 : 2;
    // With a step of 2 the events fall on frames 20, 30 and 40, that is at about 0.67, 1.0 and
    // 1.33 s; a step of 1 uses all six.
    for (int i = 0; i < 6; i += step) dummy->AddEvent(kEventFrames[i] / kClipFrameRate, "OrderAttack_00");
    dummy->AddEvent(kChargeEventTime, "OrderAttack_01");
  }

  backObject_ = FindInBoss(kBackMountPath);
  backScript = MountOf(backObject_.Get(), kBackMountPath);
}

void EnemyBoss_st3::EachBossStart() { activeAttakerTimer *= 0.5f; }

BossWeaponBase* EnemyBoss_st3::Attacker(int index) const { return Live(attackerObject[index], attackerScript[index]); }

BossWeaponBase* EnemyBoss_st3::Back() const { return Live(backObject_, backScript); }

void EnemyBoss_st3::UpdateMain() {
  if (animTimer < 0.0f && !(refAnimation && refAnimation->IsPlaying())) animTimer = kClipHoldTime;
  UpdateStates();
  // Every pass of the clip is followed by a hold.
  animTimer -= engine::Time::deltaTime();
  // While the hold lasts, this undoes the Play made in UpdateStates. In the frame it runs out no
  // Stop follows, so the restarted clip is found playing next frame and no new hold begins.
  if (animTimer >= 0.0f && refAnimation) refAnimation->Stop();
}

void EnemyBoss_st3::UpdateStates() {
  if (!ApproachAndOpen([this] { TuneMounts(); })) return;
  SetBattleClip(dummyAnimName);
  if (bossType != 0 && refAnimation && !refAnimation->IsPlaying(dummyAnimName)) refAnimation->Play(dummyAnimName);
  BattleStep(true);
  UpdateVolley();
}

// After the opening: a closed part's mount works out its own numbers when it is first switched on.
void EnemyBoss_st3::TuneMounts() {
  if (BossWeaponBase* back = Back()) {
    back->SetAttackTimeRatio(backAttackRatio);
    back->SetSlipAnlge(ATTACK_BAMPER_SLIP_ANGLE);
  }
  for (int i : kMissileLaunchers)
    if (BossWeaponBase* launcher = Attacker(i)) launcher->SetShotNum(1);
}

void EnemyBoss_st3::UpdateVolley() {
  ver2Time -= engine::Time::deltaTime();
  if (ver2Time > 0.0f) return;
  // States 2 and 3 are both battle and only tell whose turn it is. The turn passes even when every
  // mount was jammed or gone; with a 2 s wait, missiles come every 4 s.
  if (state == 2) {
    OrderFree(kMissileLaunchers, 6);
    state = 3;
  } else {
    OrderFree(kAimedVulcans, 2);
    state = 2;
  }
  ver2Time = ver2WaitTime;
}

// The pointer carries no length, so count must not exceed the table passed in.
void EnemyBoss_st3::OrderFree(const int* indices, int count) {
  for (int i = 0; i < count; ++i)
    if (BossWeaponBase* mount = Attacker(indices[i]); mount && !mount->IsJammer()) mount->OrderAttack();
}

void EnemyBoss_st3::OrderAttack_00() {
  // Clip events arrive outside the frame step, so the handler checks for itself that the script is
  // enabled and the battle has begun.
  if (!enabled() || state <= 1) return;
  for (int i : {BOSS_ATTACKER::left_arm3_ring, BOSS_ATTACKER::right_arm3_ring})
    if (BossWeaponBase* ring = Attacker(i)) ring->OrderAttack();
}

void EnemyBoss_st3::OrderAttack_01() {
  if (!enabled() || state <= 1) return;
  if (BossWeaponBase* charge = Attacker(BOSS_ATTACKER::w_s_shot01_charge)) charge->OrderAttack();
}

}  // namespace game
