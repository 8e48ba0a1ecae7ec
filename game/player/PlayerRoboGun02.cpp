/*
 * Switches between normal fire and a timed beam through chargeState. CreateCharge spends the
 * absorbed points, hangs the beam on the robot and starts the countdown; Update runs that
 * countdown and returns to idle. Resets, weapon changes and bombs also remove the beam, and each
 * puts the state back to 0 so that Update fires again.
 */
#include "game/player/PlayerRoboGun02.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "game/core/MySound.h"

namespace game {

void PlayerRoboGun02::Init() {
  createAttack[ATTACK::MAIN] = [this](engine::Vector3 p) { CreateMainRobo(p); };
  createAttack[ATTACK::SUB] = nullptr;
  chargeWaitTime = chargeRestTime = ROBO_CHARGE_WAIT_TIME;
  mainRoboType = 1;
}

void PlayerRoboGun02::EachStart() { createAttack[ATTACK::SUB] = nullptr; }

void PlayerRoboGun02::Update() {
  UpdateTimers();
  if (chargeState == 0) {
    FireRequest();
    return;
  }
  // The beam branch skips FireRequest, so the flag is lowered here on each of its frames.
  optionAttackFlag = false;
  chargeAttackWaitTime -= engine::Time::deltaTime();
  if (chargeAttackWaitTime <= 0) {
    DestroyBeam();
    chargeState = 0;
    chargeReRestTime = RE_CHARGE_WAIT_TIME;
    // The rest before the next charge is set when the beam ends, not when it starts, so beam time
    // does not count towards it.
    chargeRestTime = chargeWaitTime;
  }
}

void PlayerRoboGun02::InitWeapon(bool chargeOff) {
  PlayerGun::InitWeapon(chargeOff);
  DestroyBeam();
  chargeState = 0;
  chargeAttackWaitTime = CHARGE_ATTACK_WAIT_TIME;
}

void PlayerRoboGun02::InitParamWeapon() {
  PlayerGun::InitParamWeapon();
  DestroyBeam();
  chargeState = 0;
  chargeAttackWaitTime = CHARGE_ATTACK_WAIT_TIME;
}

void PlayerRoboGun02::ChangeWeapon() {
  DestroyBeam();
  chargeState = 0;
  chargeAbsorbNum = 0;
  chargeAttackWaitTime = 0;
  PlayerGun::ChangeWeapon();
}

void PlayerRoboGun02::CreateCharge(engine::Vector3 /*position*/) {
  // At least five absorbed points are needed, and a running beam cannot be started twice.
  if (chargeState != 0 || chargeRestTime >= 0 || chargeAbsorbNum <= 4 || !chargePrefab) return;
  engine::Transform& body = ChargeTransform();
  engine::GameObject* beam = engine::Instantiate(*chargePrefab, body.position(), engine::kIdentityRotation);
  if (!beam) return;
  // As a child of the body the beam moves along with the robot.
  beam->transform().SetParent(&body, true);
  refRoboShotObject = beam;
  DestroyChargeEffect();
  chargeAbsorbNum = 0;
  chargeState = 1;
  chargeAttackWaitTime = CHARGE_ATTACK_WAIT_TIME;
  StopEnemyAttack();
  MySound::Play(MySound::SE_SHOT_LASER_MAX, MySound::ONCE);
}

bool PlayerRoboGun02::AbsorbAttack() {
  if (chargeState != 0) return false;
  return PlayerGun::AbsorbAttack();
}

bool PlayerRoboGun02::AttackBomb() {
  if (refRoboShotObject) {
    InitParamWeapon();
    DestroyBeam();
  }
  return PlayerGun::AttackBomb();
}

// With no beam this only resets an empty reference, so callers need no check of their own.
void PlayerRoboGun02::DestroyBeam() {
  if (engine::GameObject* beam = refRoboShotObject.Get()) engine::Destroy(beam);
  refRoboShotObject.Reset();
}

}  // namespace game
