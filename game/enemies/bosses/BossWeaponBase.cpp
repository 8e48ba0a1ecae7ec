/*
 * Shared engine of the boss's weapons: a replaceable update step, a shot timer and helpers that
 * create bullets at the muzzle. Update calls whatever updateFunc points at while autoAttack is on.
 * It begins by waiting for the jammer objects to go and then passes to UpdateMain. CountDownToShot
 * tells when a shot is due, and CreateFan and CreateAtMuzzle make the shots.
 */
#include "game/enemies/bosses/BossWeaponBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Rotation.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameManager.h"
#include "game/core/MySound.h"

namespace game {

namespace {
constexpr float kDeg2Rad = engine::kPi / 180.0f;
}  // namespace

BossWeaponBase::BossWeaponBase() {
  On("SetAutoAttack", &BossWeaponBase::SetAutoAttack);
  On("Stop", &BossWeaponBase::Stop);
}

BossWeaponBase::~BossWeaponBase() = default;

void BossWeaponBase::SetParameter() { SetBossParameter(); }

// The first shot waits attackTime and later ones attackSpanTime. EachAwakeInit runs last, so
// values set there replace these.
void BossWeaponBase::EachAwake() {
  refTransform = &transform();
  updateFunc = &BossWeaponBase::UpdateJammer;
  attackSpanTime = waitAttackTime;
  attackRestTime = attackTime;
  // Taken once from the length of the jammer list; FanStep reads it later, and losing jammers does
  // not change it.
  sBossForm = static_cast<int>(attackJammerObject.size());
  EachAwakeInit();
}

void BossWeaponBase::Start() { EachStart(); }

void BossWeaponBase::Update() {
  // With autoAttack off, the jammer wait and the stop countdown stand still too.
  if (autoAttack && updateFunc) (this->*updateFunc)();
}

void BossWeaponBase::UpdateJammer() {
  if (!IsJammer()) updateFunc = &BossWeaponBase::UpdateMain;
}

void BossWeaponBase::UpdateStop() {
  stopRestTime -= engine::Time::deltaTime();
  if (stopRestTime < 0.0f) updateFunc = &BossWeaponBase::UpdateMain;
}

void BossWeaponBase::SetAutoAttack(bool flag) { autoAttack = flag; }

void BossWeaponBase::SetShotNum(int num) { attackNum = attackNumWay = attackNumShotGun = attackNumHorming = num; }

// The countdown already running is unaffected; the new span applies from the next reload.
void BossWeaponBase::SetAttackTime(float time) { attackSpanTime = time; }

// Ratios build up over calls: 0.5 given twice leaves a quarter of the span.
void BossWeaponBase::SetAttackTimeRatio(float ratio) { attackSpanTime *= ratio; }

// One remaining jammer is enough to hold the weapon; an empty list holds nothing.
bool BossWeaponBase::IsJammer() {
  return std::any_of(attackJammerObject.begin(), attackJammerObject.end(),
                     [](const engine::Ref<engine::GameObject>& jammer) { return static_cast<bool>(jammer); });
}

void BossWeaponBase::SetShotVelocityRatio(float ratio) { shotVelocity *= ratio; }

bool BossWeaponBase::TimerRunOut() {
  // While enemies may not attack, the timer runs at the CHARGE_INFLUENCE rate instead of full
  // speed.
  const float rate = GameManager::IsEnemyAttack() ? 1.0f : CHARGE_INFLUENCE;
  attackRestTime -= engine::Time::deltaTime() * rate;
  return attackRestTime < 0.0f;
}

bool BossWeaponBase::CountDownToShot() {
  if (!TimerRunOut()) return false;
  // Restarts from the full span; the time overrun by the last frame is dropped.
  attackRestTime = attackSpanTime;
  return true;
}

// With a slipAngle of 10 and a form other than 1, four bullets stand 10 degrees apart and five
// stand 20 apart.
float BossWeaponBase::FanStep(int n) const { return sBossForm == 1 || n > 4 ? slipAngle * 2.0f : slipAngle; }

void BossWeaponBase::CreateFan(float centreDegrees, engine::Vector3 (*direction)(float radians)) {
  const int n = attackNumWay;
  if (n < 1) return;
  const float step = FanStep(n);
  // Centres the fan: three bullets around 90 with a step of 10 go to 80, 90 and 100. An even count
  // leaves the centre empty, so four go to 75, 85, 95 and 105.
  const float first = centreDegrees - step * static_cast<float>(n - 1) * 0.5f;
  for (int i = 0; i < n; ++i) {
    const float radians = (first + step * static_cast<float>(i)) * kDeg2Rad;
    engine::GameObject* bullet = CreateAtMuzzle(attackPrefab, false, false);
    // A failed creation ends the whole fan, without the shot sound.
    if (!bullet) return;
    if (auto* body = bullet->GetComponent<engine::Rigidbody>()) body->velocity = direction(radians) * shotVelocity;
  }
  MySound::Play(MySound::SE_SHOT_VULCAN_MIN, MySound::ONCE);
}

// Returns null when there is no template or nothing was created, so callers must check. CreateFan
// passes false for moving because it sets each bullet's velocity itself.
engine::GameObject* BossWeaponBase::CreateAtMuzzle(const std::shared_ptr<engine::Prefab>& prefab, bool moving,
                                                   bool attached) {
  if (!prefab) {
    noTemplateLog_.Warning("BossWeapon: " + gameObject().name + " has no shot template");
    return nullptr;
  }
  engine::Transform& muzzle = transform();
  const engine::Vector3 forward = muzzle.forward();
  engine::GameObject* shot = engine::Instantiate(*prefab, muzzle.position(), engine::Rotation::LookRotation(forward));
  if (!shot) return nullptr;
  if (moving)
    if (auto* body = shot->GetComponent<engine::Rigidbody>()) body->velocity = forward * shotVelocity;
  if (attached) shot->transform().SetParent(&muzzle, true);
  return shot;
}

engine::Transform* BossWeaponBase::PlayerTransform() { return GameManager::GetPlayerTransform(); }

}  // namespace game
