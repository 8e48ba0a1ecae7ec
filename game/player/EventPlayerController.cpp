/*
 * Runs the base player controller under a mission's limit bits, which are decoded once at creation
 * into flags that the input and firing steps consult. Where the vulcan is barred, each step that
 * may change the front gun ends by checking that it is in charge mode.
 */
#include "game/player/EventPlayerController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/MySound.h"
#include "game/events/EventBase.h"
#include "game/player/PlayerGun.h"
#include "game/screens/pame_interface.h"

namespace game {

void EventPlayerController::EachAwake() {
  pame_interface::infomation_disp(pame_interface::DISP_MODE::INFO_BOM, false);
  pame_interface::update_bom_num(0);
  const EventBase* mission = GameManager::GetEventClass();
  if (!mission) engine::Debug::LogWarning("EventPlayerController: no event mission; the ships fly without limits");
  // Without a mission the mask is 0 and every flag stays false. A mask of 36, for example, is 32 +
  // 4 and sets isNoVulcan and isNoCharge.
  const int limit = mission ? mission->GetPlayerLimit() : 0;
  isNoAttack = (limit & EVENT_LIMIT::NO_ATTACK) != 0;
  isNoSub = (limit & EVENT_LIMIT::NO_SUB) != 0;
  isNoCharge = (limit & EVENT_LIMIT::NO_CHARGE) != 0;
  isNoOption = (limit & EVENT_LIMIT::NO_OPTION) != 0;
  isNoShip = (limit & EVENT_LIMIT::NO_SHIP) != 0;
  isNoVulcan = (limit & EVENT_LIMIT::NO_VULCAN) != 0;
  isNoMain = (limit & EVENT_LIMIT::NO_MAIN) != 0;
  isNoBom = (limit & EVENT_LIMIT::NO_BOM) != 0;
  // The base controller's own end-of-creation step is empty, so NO_OPTION skips nothing.
  if (!isNoOption) PlayerController::EachAwake();
  // Unite first, so that under both limits the robot's gun is the one put into charge mode.
  if (isNoShip) ChangeUnion();
  // Covers the start without a union; after one, the gun is already in charge mode and this
  // changes nothing.
  KeepChargeMode();
}

void EventPlayerController::Update() {
  PlayerController::Update();
  KeepChargeMode();
}

void EventPlayerController::SendAttackMessage() {
  if (isNoAttack) return;
  engine::GameObject* front = FrontObject();
  if (front && front->activeSelf()) front->SendMessage("SetAttackFlag", true);
}

int EventPlayerController::InputButtonUpdate(bool paused) {
  if (paused || !isActiveAndEnabled() || changeFormationObject) return 0;
  using HUD = pame_interface;
  // At most one button is acted on per call, the earlier test winning. Only the pause button
  // returns 1.
  HUD::press_button_RayCheck();
  const auto select = [] { MySound::Play(MySound::SE_SELECT, MySound::ONCE); };

  if (HUD::press_button_p()) {
    select();
    inputState = -1;
    return 1;
  }
  // A barred press still returns here, so it cannot fall through to the buttons below.
  if (HUD::press_button_c()) {
    if (!isNoShip) {
      select();
      ChangeUnion();
    }
    return 0;
  }
  if (state == STATE::ROBO && HUD::press_button_b()) {
    if (!isNoAttack && !isNoBom) {
      select();
      AttackBomb();
    }
    return 0;
  }
  if (state == STATE::SHIP && HUD::press_button_f()) {
    select();
    ChangeFormation();
    return 0;
  }
  if (HUD::press_button_charge() && IsChargeAllowed()) {
    select();
    ChangeWeapon();
  }
  return 0;
}

void EventPlayerController::ChangeFormation() {
  PlayerController::ChangeFormation();
  KeepChargeMode();
}

void EventPlayerController::ChangeUnion() {
  PlayerController::ChangeUnion();
  KeepChargeMode();
}

// NO_VULCAN bars the button too, because a toggle would take the gun out of the charge mode it
// must keep.
bool EventPlayerController::IsChargeAllowed() const { return !isNoCharge && !isNoVulcan && !isNoAttack && !isNoMain; }

void EventPlayerController::KeepChargeMode() {
  if (!isNoVulcan) return;
  const PlayerGun* gun = FrontGun();
  // ChangeWeapon toggles, so calling it without this mode check would switch a charging gun back.
  if (gun && !gun->IsChargeMode()) ChangeWeapon();
}

}  // namespace game
