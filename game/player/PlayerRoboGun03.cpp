/*
 * Runs the charge as a small state machine shared by CreateCharge and Update. The first accepted
 * CreateCharge call arms the volley and the next one fires it, moving the state from 0 to 1 to 2.
 * The following Update sees state 2, clears the absorbed points and starts the rest times.
 * AbsorbAttack is refused outside state 0.
 */
#include "game/player/PlayerRoboGun03.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/MySound.h"
#include "game/player/ChargeRoboShot03.h"

namespace game {

void PlayerRoboGun03::Init() {
  createAttack[ATTACK::MAIN] = [this](engine::Vector3 p) { CreateMainRobo(p); };
  createAttack[ATTACK::SUB] = nullptr;
  chargeWaitTime = chargeRestTime = ROBO_CHARGE_WAIT_TIME;
  mainRoboType = 2;
}

void PlayerRoboGun03::EachStart() { createAttack[ATTACK::SUB] = nullptr; }

void PlayerRoboGun03::Update() {
  PlayerGun::Update();
  const float dt = engine::Time::deltaTime();
  chargeAttackWaitTime -= dt;
  chargeShotWaitTime -= dt;
  // State 2 is tested first, so a volley that times out becomes 2 in one update and is cleared in
  // the next, with no missile fired.
  if (chargeState == 2) {
    chargeAbsorbNum = 0;
    chargeState = 0;
    chargeRestTime = chargeWaitTime;
    chargeReRestTime = RE_CHARGE_WAIT_TIME;
    DestroyChargeEffect();
  } else if (chargeState == 1 && chargeAttackWaitTime < 0) {
    chargeState = 2;
  }
}

void PlayerRoboGun03::InitWeapon(bool chargeOff) {
  PlayerGun::InitWeapon(chargeOff);
  chargeState = 0;
  chargeAttackWaitTime = 0;
}

void PlayerRoboGun03::ChangeWeapon() {
  PlayerGun::ChangeWeapon();
  chargeState = 0;
  chargeAttackWaitTime = 0;
  chargeAbsorbNum = 0;
}

void PlayerRoboGun03::CreateCharge(engine::Vector3 /*position*/) {
  if (chargeState == 0) {
    if (chargeRestTime >= 0 || chargeAbsorbNum <= 4) return;
    chargeState = 1;
    DestroyChargeEffect();
    chargeAttackWaitTime = CHARGE_ATTACK_WAIT_TIME;
    // Zero lets the next call pass the wait test at once, and the count must restart or
    // FireMissiles would find its loop already finished.
    chargeShotWaitTime = 0;
    chargeShotNum = 0;
    StopEnemyAttack();
    return;
  }
  if (chargeState != 1 || chargeShotWaitTime > 0) return;
  chargeShotWaitTime = CHARGE_SHOT_WAIT_TIME;
  FireMissiles();
  chargeState = 2;
}

void PlayerRoboGun03::FireMissiles() {
  std::vector<engine::GameObject*> enemies;
  for (engine::GameObject* enemy : engine::GameObject::FindGameObjectsWithTag("Enemy")) {
    // Enemies already marked for destruction are left out, so no missile is given a target about
    // to vanish.
    if (!enemy->IsDestroyRequested()) enemies.push_back(enemy);
  }
  const engine::Vector3 origin = ChargePosition();
  while (chargeShotNum < CHARGE_SHOT_NUM) {
    // Counting before the checks below lets the loop end even when the prefab is missing or a
    // missile cannot be made.
    ++chargeShotNum;
    // No enemy on the field: the missile flies without a target rather than drawing from nothing.
    engine::GameObject* target = nullptr;
    // The upper bound has to be exclusive: three enemies give index 0, 1 or 2. Several missiles
    // may draw the same enemy.
    if (!enemies.empty()) target = enemies[engine::Random::Range(0, static_cast<int>(enemies.size()))];
    const int angle = engine::Random::Range(0, 360);
    if (!chargePrefab) continue;
    engine::GameObject* missile = engine::Instantiate(*chargePrefab, origin, engine::kIdentityRotation);
    if (!missile) continue;
    if (auto* script = missile->GetComponent<ChargeRoboShot03>()) {
      script->Init(chargeVelocity, static_cast<float>(angle), target);
    }
  }
  MySound::Play(MySound::SE_SHOT_VULCAN_MAX, MySound::ONCE);
}

bool PlayerRoboGun03::AbsorbAttack() {
  if (chargeState != 0) return false;
  return PlayerGun::AbsorbAttack();
}

}  // namespace game
