/*
 * Builds the charge in two phases. While absorbed points come in, CreateCharge fills five slots
 * with waiting bullets, and the call that finds five points launches them all as a fan. The slots
 * and chargeCreateNum belong together: whatever empties the slots also zeroes the count.
 */
#include "game/player/PlayerRoboGun01.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/MySound.h"
#include "game/player/ChargeRoboShot01.h"

namespace game {

void PlayerRoboGun01::Init() {
  createAttack[ATTACK::MAIN] = [this](engine::Vector3 p) { CreateMainRobo(p); };
  createAttack[ATTACK::SUB] = nullptr;
  chargeWaitTime = chargeRestTime = ROBO_CHARGE_WAIT_TIME;
  mainRoboType = 0;
}

void PlayerRoboGun01::EachStart() {
  // Robots carry no sub-weapon.
  createAttack[ATTACK::SUB] = nullptr;
  FreeSlots();
  chargeCreateNum = 0;
}

void PlayerRoboGun01::InitWeapon(bool chargeOff) {
  PlayerGun01::InitWeapon(chargeOff);
  DestroyHeldShots();
}

void PlayerRoboGun01::ChangeWeapon() {
  PlayerGun01::ChangeWeapon();
  DestroyHeldShots();
  chargeAbsorbNum = 0;
}

void PlayerRoboGun01::CreateCharge(engine::Vector3 /*position*/) {
  // A rest time of exactly 0 still blocks; the charge opens only below it.
  if (chargeRestTime >= 0) return;
  const int count = std::min(chargeAbsorbNum, SHOT_SLOT_NUM);
  const engine::Vector3 origin = ChargePosition();
  for (int slot = 0; slot < SHOT_SLOT_NUM && chargeCreateNum < count; ++slot) {
    if (refRoboShotObject[slot]) continue;
    engine::GameObject* shot = CreateBullet(chargePrefab, origin, engine::Vector3(0, 0, 0));
    if (!shot) break;
    refRoboShotObject[slot] = shot;
    refRoboShotScript[slot] = shot->GetComponent<ChargeRoboShot01>();
    ++chargeCreateNum;
  }
  // With three points, three bullets wait in the slots and the call ends here; a later call adds
  // only the difference.
  if (count < SHOT_SLOT_NUM) return;

  // The fan opens 10 degrees apart around straight up: 70, 80, 90, 100, 110.
  float angle = 90.0f - 10.0f * static_cast<float>(chargeCreateNum / 2);
  // The start angle depends on how many bullets were made: five give 90 - 10 * 2 = 70 degrees,
  // three give 80, so an odd number stays centred on 90.
  for (engine::Ref<engine::GameObject>& slot : refRoboShotObject) {
    engine::GameObject* shot = slot.Get();
    if (!shot) continue;
    const engine::Vector3 direction = AngleDirection(angle);
    shot->transform().setPosition(origin + direction);
    shot->transform().setRotation(engine::Rotation::LookRotation(direction));
    if (auto* body = shot->GetComponent<engine::Rigidbody>()) body->velocity = chargeVelocity * direction;
    angle += 10.0f;
  }
  // Launched bullets are on their own: the next charge must not take them back.
  FreeSlots();
  chargeCreateNum = 0;
  chargeAbsorbNum = 0;
  DestroyChargeEffect();
  chargeReRestTime = RE_CHARGE_WAIT_TIME;
  chargeRestTime = chargeWaitTime;
  StopEnemyAttack();
  MySound::Play(MySound::SE_SHOT_VULCAN_MAX, MySound::ONCE);
}

// Ends bullets that were never launched, whereas FreeSlots only forgets them. After a launch the
// slots are empty, so flying bullets are not touched here.
void PlayerRoboGun01::DestroyHeldShots() {
  for (engine::Ref<engine::GameObject>& slot : refRoboShotObject) {
    if (engine::GameObject* shot = slot.Get()) engine::Destroy(shot);
  }
  FreeSlots();
  chargeCreateNum = 0;
}

void PlayerRoboGun01::FreeSlots() {
  for (auto& slot : refRoboShotObject) slot.Reset();
  for (auto& script : refRoboShotScript) script.Reset();
}

}  // namespace game
