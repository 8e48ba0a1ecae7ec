#include "game/enemies/bosses/BossWeaponBase.h"

namespace game {

BossWeaponBase::BossWeaponBase() = default;
BossWeaponBase::~BossWeaponBase() = default;

void BossWeaponBase::EachAwake() {}
void BossWeaponBase::SetParameter() { SetBossParameter(); }
void BossWeaponBase::Start() {}
void BossWeaponBase::Update() {}
void BossWeaponBase::UpdateJammer() {}
void BossWeaponBase::UpdateStop() {}
void BossWeaponBase::SetAutoAttack(bool flag) { autoAttack = flag; }
void BossWeaponBase::SetShotNum(int num) { attackNum = attackNumWay = attackNumShotGun = attackNumHorming = num; }
void BossWeaponBase::SetAttackTime(float time) { attackSpanTime = time; }
void BossWeaponBase::SetAttackTimeRatio(float ratio) { attackSpanTime *= ratio; }
bool BossWeaponBase::IsJammer() { return false; }
void BossWeaponBase::SetShotVelocityRatio(float ratio) { shotVelocity *= ratio; }

}  // namespace game
