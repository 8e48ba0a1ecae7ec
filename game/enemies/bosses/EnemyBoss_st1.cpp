/*
 * Looks up the mounts by name at set-up, then runs approach, opening, battle clip and shared
 * battle step in that order each frame. While state is 2 a countdown also runs, and its end
 * retunes the forward and rear vulcans.
 */
#include "game/enemies/bosses/EnemyBoss_st1.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/enemies/bosses/BossWeaponBase.h"

namespace game {

void EnemyBoss_st1::EachBossInit() {
  FindMounts(kAttackerNames, attackerObject, attackerScript);
  backObject_ = FindInBoss(kBackMountPath);
  backScript = MountOf(backObject_.Get(), kBackMountPath);
}

void EnemyBoss_st1::EachBossStart() { activeAttakerTimer *= 0.5f; }

BossWeaponBase* EnemyBoss_st1::Attacker(int index) const { return Live(attackerObject[index], attackerScript[index]); }

BossWeaponBase* EnemyBoss_st1::Back() const { return Live(backObject_, backScript); }

void EnemyBoss_st1::UpdateMain() {
  engine::Animation* animation = CoreAnimation();
  if (!ApproachAndOpen()) return;
  SetBattleClip();
  if (bossType != 0 && animation && !animation->IsPlaying()) animation->Play();
  BattleStep(true);
  if (state == 2) ActivateAttackers();
}

void EnemyBoss_st1::ActivateAttackers() {
  activeAttakerTimer -= engine::Time::deltaTime();
  // Until the wait is over nothing is tuned; a vulcan that is gone by then is simply passed over.
  if (activeAttakerTimer > 0.0f) return;
  for (int i = 0; i < BOSS_ATTACKER::MAX; ++i) {
    if (BossWeaponBase* vulcan = Attacker(i)) {
      vulcan->SetAutoAttack(true);
      vulcan->SetShotNum(1);
    }
  }
  // Leaving state 2 stops UpdateMain from calling this again, so the tuning is applied once.
  state = 3;
  if (BossWeaponBase* back = Back()) {
    back->SetAttackTimeRatio(backAttackRatio);
    back->SetSlipAnlge(ATTACK_BAMPER_SLIP_ANGLE);
  }
}

}  // namespace game
