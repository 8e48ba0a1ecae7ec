/*
 * Flies in, plays a motion clip to its end, then opens the parts and fights in state 2. From there
 * two independent machines run after the shared battle step: one fires laser beams from alternate
 * sides with a charge shot in between, the other orders missiles in groups of three volleys. The
 * laser machine also brakes the boss through nowVelocity and starts and stops the clip.
 */
#include "game/enemies/bosses/EnemyBoss_st4.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/core/MySound.h"
#include "game/enemies/bosses/BossWeaponBase.h"

namespace game {

void EnemyBoss_st4::EachBossInit() {
  FindMounts(kAttackerNames, attackerObject, attackerScript);
  for (int i = 0; i < BOSS_PART::MAX; ++i) {
    engine::GameObject* muzzle = FindInBoss(kMuzzleNames[i]);
    attackPositionObject[i] = muzzle;
    attackPositionTransform[i] = muzzle ? &muzzle->transform() : nullptr;
  }
  laserObject = GetEnemyShot(SHOT_TYPE::LASER);

  refAnimation = CoreAnimation();
  if (auto motion = AddDefaultClipFrames(kAnimNames[laserAnim], kMotionLastFrame)) {
    refAnimation->clip = motion;
    refAnimation->Play(kAnimNames[laserAnim]);
  }

  // Beam time shrinks as the clip speeds up, and the wait is half of it: a 6 s cycle at animSpeed
  // 2 would give 3 s beams and a 1.5 s wait. animSpeed must not be zero.
  const float turn = kLaserCycleTime / animSpeed;
  laserTime = laserTimer = turn;
  laserWaitTime = laserWaitTimer = turn * 0.5f;
  laserScale = 0.09f;
  ratioSlowDown = 0.98f;
  // Each level takes a tenth of a second off the wait between volleys, so level 3 gives 1.9 s.
  hormingWait = hormingTimer = 2.2f - 0.1f * static_cast<float>(GameManager::GetGameLevel());
}

BossWeaponBase* EnemyBoss_st4::Attacker(int index) const { return Live(attackerObject[index], attackerScript[index]); }

engine::Transform* EnemyBoss_st4::Muzzle(int index) const { return LiveTransform(attackPositionObject[index]); }

void EnemyBoss_st4::UpdateMain() {
  const std::string motion = kAnimNames[laserAnim];
  if (state == 0) {
    if (!ApproachStep()) return;
    if (refAnimation) refAnimation->Play(motion);
    state = 1;
    return;
  }
  if (state == 1) {
    // The parts stay closed until the motion has played out; without a clip player they open on
    // the next frame.
    if (refAnimation && refAnimation->IsPlaying(motion)) return;
    // After the opening: a closed part's launcher works out its own numbers when it wakes.
    OpenParts();
    state = 2;
    for (int i : kMissileLaunchers)
      if (BossWeaponBase* launcher = Attacker(i)) launcher->SetShotNum(1);
    return;
  }
  BattleStep(true);
  // Tested after the shared step, so a change of state made there already counts in this frame.
  if (state != 2) return;
  UpdateLaser();
  UpdateMissile();
}

void EnemyBoss_st4::UpdateLaser() {
  const float dt = engine::Time::deltaTime();
  switch (laserState) {
    case LASER_STATE::WAITING:
      laserWaitTimer -= dt;
      if (laserWaitTimer >= 0.0f) return;
      laserFlag = FireSide(laserSayuuState);
      // The side flips whether or not it fired, so a side without muzzles cannot block the other
      // one.
      laserSayuuState = 1 - laserSayuuState;
      if (laserFlag) {
        MySound::Play(MySound::SE_SHOT_LASER_MIN, MySound::ONCE);
        if (refAnimation) refAnimation->Play(kAnimNames[laserAnim]);
        laserTimer = laserTime;
      } else {
        // With no muzzle left on this side the beam phase ends as soon as time advances, without
        // sound or braking.
        laserTimer = 0.0f;
      }
      laserState = LASER_STATE::BEAMS_ON;
      return;
    case LASER_STATE::BEAMS_ON:
      laserTimer -= dt;
      if (laserFlag) nowVelocity *= ratioSlowDown;
      if (laserTimer >= 0.0f) return;
      laserState = LASER_STATE::PAUSE;
      laserWaitTimer = laserWaitTime;
      nowVelocity = moveVelocity;
      if (refAnimation) refAnimation->Stop();
      return;
    case LASER_STATE::PAUSE:
      laserWaitTimer -= dt;
      // The pause uses the first half of the wait and WAITING the rest of the same timer, which is
      // not reset in between. With a 2 s wait the charge comes after 1 s and the next side fires
      // about 1 s later.
      if (laserWaitTimer >= laserWaitTime * 0.5f) return;
      if (BossWeaponBase* charge = Attacker(BOSS_ATTACKER::w_s_shot_01_charge)) charge->OrderAttack();
      laserState = LASER_STATE::WAITING;
      return;
    default:
      return;
  }
}

bool EnemyBoss_st4::FireSide(int side) {
  bool fired = false;
  // Muzzles are stored side by side: side 0 takes the first kMuzzlesPerSide indices, side 1 the
  // next block.
  for (int i = side * kMuzzlesPerSide; i < (side + 1) * kMuzzlesPerSide; ++i) {
    if (engine::Transform* muzzle = Muzzle(i)) {
      CreateLaser(muzzle, laserTime);
      fired = true;
    }
  }
  return fired;
}

void EnemyBoss_st4::CreateLaser(engine::Transform* trans, float time) {
  CreateBeam(laserObject, trans, time, laserScale);
}

void EnemyBoss_st4::UpdateMissile() {
  hormingTimer -= engine::Time::deltaTime();
  // The float holds a whole step number: 0 waits for a free launcher, 1 to 3 are the volleys of a
  // group.
  const int step = static_cast<int>(hormingState);
  if (step == 0) {
    // The first volley waits for a free launcher; those freed later keep their full speed.
    bool anyFree = false;
    for (int i : kMissileLaunchers) {
      if (BossWeaponBase* launcher = Attacker(i); launcher && !launcher->IsJammer()) {
        launcher->SetShotVelocityRatio(kFirstVolleyShotRatio);
        anyFree = true;
      }
    }
    if (!anyFree) return;
    // The timer has been running down during the wait for a launcher, so it is refilled here to
    // give the first volley its full delay.
    hormingTimer = hormingWait;
    hormingState = 1.0f;
    return;
  }
  if (hormingTimer >= 0.0f) return;
  OrderAllLaunchers();
  // Steps 1 and 2 are followed by the normal wait, step 3 by the wait times kVolleyPauseFactor;
  // the cycle then returns to 1, never to 0, so the launcher test happens once.
  if (step < 3) {
    hormingTimer = hormingWait;
    hormingState = static_cast<float>(step + 1);
  } else {
    hormingTimer = kVolleyPauseFactor * hormingWait;
    hormingState = 1.0f;
  }
}

void EnemyBoss_st4::OrderAllLaunchers() {
  for (int i : kMissileLaunchers)
    if (BossWeaponBase* launcher = Attacker(i)) launcher->OrderAttack();
}

}  // namespace game
