/*
 * Runs the two lasers from a small state machine and the two forward vulcans from an event in a
 * clip added at set-up. Each frame first notes whether the clip has ended, then goes through
 * approach, opening, clip restart and the shared battle step before the laser step. Firing lasers
 * brake the boss through nowVelocity, and moveVelocity is put back when the attack ends.
 */
#include "game/enemies/bosses/EnemyBoss_st2.h"

#include <string>
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/enemies/bosses/BossWeaponBase.h"

namespace game {

namespace {
constexpr int kLasers[] = {EnemyBoss_st2::BOSS_ATTACKER::w_l_laser_01_laser,
                           EnemyBoss_st2::BOSS_ATTACKER::w_r_laser_01_laser};
constexpr int kVulcans[] = {EnemyBoss_st2::BOSS_ATTACKER::w_l_vulcan_02_foward,
                            EnemyBoss_st2::BOSS_ATTACKER::w_r_vulcan_02_foward};
}  // namespace

EnemyBoss_st2::EnemyBoss_st2() { On("OrderAttack_01", &EnemyBoss_st2::OrderAttack_01); }

void EnemyBoss_st2::EachBossInit() {
  // The template lists the mounts' places in BOSS_ATTACKER order.
  for (int i = 0; i < BOSS_ATTACKER::MAX; ++i) {
    // A template list shorter than MAX leaves the remaining mounts without an object instead of
    // reading past its end.
    engine::Transform* place = i < static_cast<int>(refBornTransform.size()) ? refBornTransform[i] : nullptr;
    engine::GameObject* object = place ? &place->gameObject() : nullptr;
    attackerObject[i] = object;
    attackerScript[i] = MountOf(object, "refBornTransform " + std::to_string(i));
  }
  refAnimation = CoreAnimation();
  if (auto dummy = AddDefaultClipFrames(dummyAnimName, kDummyClipLastFrame))
    dummy->AddEvent(kVulcanEventTime, "OrderAttack_01");

  isMoveStop = true;
  ratioSlowDown = 0.98f;
}

// A closed part's mounts work out their own numbers when they are first switched on, which would
// undo a tuning made at creation; so they are tuned once the parts have opened and woken them.
void EnemyBoss_st2::TuneMounts() {
  const int level = Difficulty();
  // The level indexes a table of five, so it must lie in 0 to 4; level 3, for instance, gives each
  // vulcan 10 bullets.
  for (int i : kVulcans)
    if (BossWeaponBase* vulcan = Attacker(i)) vulcan->SetShotNum(kVulcanShotNum[level]);
  for (int i : kLasers) {
    if (BossWeaponBase* laser = Attacker(i)) {
      laser->SetLaserTime(LASER_TIME);
      laser->SetAttackTimeRatio(LASER_SPAN_RATIO);
    }
  }
}

BossWeaponBase* EnemyBoss_st2::Attacker(int index) const { return Live(attackerObject[index], attackerScript[index]); }

void EnemyBoss_st2::UpdateMain() {
  // This must come before the Play call below, which would hide the end of the pass. Without a
  // clip player the count starts at once, so the lasers still cycle.
  if (laserState == LASER_STATE::IDLE && !(refAnimation && refAnimation->IsPlaying()))
    laserState = LASER_STATE::COUNTING;
  if (!ApproachAndOpen([this] { TuneMounts(); })) return;
  SetBattleClip(dummyAnimName);
  if (bossType != 0 && refAnimation && !refAnimation->IsPlaying()) refAnimation->Play();
  BattleStep(true);
  UpdateLaser();
}

void EnemyBoss_st2::UpdateLaser() {
  if (laserState == LASER_STATE::COUNTING) {
    // The wait runs on the clip's pace: at an animSpeed of 2 the 1 s wait is over in half a
    // second.
    laserTime += engine::Time::deltaTime() * animSpeed;
    if (laserTime <= LASER_WAIT_TIME) return;
    for (int i : kLasers)
      if (BossWeaponBase* laser = Attacker(i)) laser->OrderAttack();
    laserTime = 0.0f;
    laserState = LASER_STATE::FIRING;
  } else if (laserState == LASER_STATE::FIRING) {
    if (IsAnyBeam()) {
      // The factor is applied once per frame and compounds, so ten such steps alone multiply the
      // speed by about 0.82.
      nowVelocity *= ratioSlowDown;
    } else {
      laserState = LASER_STATE::IDLE;
      nowVelocity = moveVelocity;
    }
  }
}

bool EnemyBoss_st2::IsAnyBeam() const {
  // All four mounts are asked, vulcans included, so the braking lasts until none of them reports
  // an attack.
  for (int i = 0; i < BOSS_ATTACKER::MAX; ++i)
    if (BossWeaponBase* mount = Attacker(i); mount && mount->IsAttack()) return true;
  return false;
}

void EnemyBoss_st2::OrderAttack_01() {
  if (state < 2) return;
  for (int i : kVulcans)
    if (BossWeaponBase* vulcan = Attacker(i)) vulcan->OrderAttack();
}

}  // namespace game
