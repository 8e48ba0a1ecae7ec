// The moves of PlayerController that the boss entrance and the stage-end sequences use to fly the
// formation by script.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/Hit.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerGun.h"

namespace game {

namespace {
using engine::Vector3;

// Bank easing of the entrance move and of the stage end's levelling.
constexpr float kAppearBankEase = 10.0f;
constexpr float kLevelBankEase = 60.0f;
constexpr float kBankSnap = 0.1f;
// Side offsets of the option slots from the lead's target.
constexpr float kAppearSlotSpacing = 3.0f;
constexpr float kDeathSlotSpacing = 3.75f;
// The stage-end move has arrived when the target lies inside this square round the controller.
constexpr float kArrivalSize = 1.0f;

std::array<Vector3, PlayerController::SHIP_NUM_MAX> SlotTargets(Vector3 target, float spacing) {
  return {target, target - Vector3(spacing, 0, 0), target + Vector3(spacing, 0, 0)};
}
}  // namespace

void PlayerController::StopAttack() {
  isAttack = false;
  if (state == STATE::ROBO) TestRoboLoss();
  if (state == STATE::SHIP) UpdateLostShips();
  ShowAllRenderers();
  if (PlayerGun* gun = childGunScripts[mainObject].Get()) gun->SetAttackFlag(false);
  // Inactive ships too: a robot split back into ships later must not start firing.
  gameObject().VisitSubtree(true, [](const engine::GameObject& object) {
    for (const auto& component : object.components()) {
      if (!component->IsBehaviour()) continue;
      auto* behaviour = static_cast<engine::Behaviour*>(component.get());
      if (behaviour->IsScript()) behaviour->setEnabled(false);
    }
    return true;
  });
}

void PlayerController::InitParamAttack() {
  if (PlayerGun* gun = childGunScripts[mainObject].Get()) gun->InitParamWeapon();
}

void PlayerController::ResetRoll() {
  EaseBankToLevel(kLevelBankEase);
  if (state == STATE::SHIP) PlaceShipsOnTrail();
}

void PlayerController::BossAppearMove(Vector3 target, float frame) {
  ShowAllRenderers();
  EaseBankToLevel(kAppearBankEase);
  if (state == STATE::SHIP) {
    const std::array<Vector3, SHIP_NUM_MAX> slotTarget = SlotTargets(target, kAppearSlotSpacing);
    MoveSlotsTowards(slotTarget, frame);
    RebuildScriptedRoute(slotTarget);
    nextRoute = ROUTE_MAX - 1;
    return;
  }
  transform().setPosition(transform().position() + (target - transform().position()) / frame);
  movedRoute[nextRoute] = transform().position();
  nextRoute = WrapRoute(nextRoute + 1);
}

bool PlayerController::BossDeathMove(Vector3 target, float frame, int sequence) {
  ShowAllRenderers();
  switch (sequence) {
    case 0:
      if (state == STATE::ROBO) ChangeUnion();
      if (engine::GameObject* front = FrontObject(); front && front->activeSelf())
        front->SendMessage("SetAttackFlag", false);
      SetShipsAttached(false);
      return true;
    case 1: {
      if (state == STATE::ROBO) return false;
      const std::array<Vector3, SHIP_NUM_MAX> slotTarget = SlotTargets(target, kDeathSlotSpacing);
      // The last two frames cover what is left in one.
      const float divisor = frame - 2 > 0 ? frame - 2 : 1;
      MoveSlotsTowards(slotTarget, divisor);
      RebuildScriptedRoute(slotTarget);
      nextRoute = 0;
      const Vector3 at = transform().position();
      const float half = kArrivalSize / 2;
      return Hit::HitPointRect(target.x, target.z, at.x - half, at.z - half, kArrivalSize, kArrivalSize);
    }
    case 2:
      SetShipsAttached(true);
      return false;
    case 3:
      for (const Ship& s : ship)
        if (engine::Transform* t = s.GetTransform(); t && t->childCount() > 0)
          t->GetChild(0)->gameObject().SetActive(false);
      return false;
    default:
      return false;
  }
}

void PlayerController::EaseBankToLevel(float ease) {
  angleZ += (0 - angleZ) / ease;
  if (angleZ > -kBankSnap && angleZ < kBankSnap) angleZ = 0;
  transform().setRotation(engine::Transform::Euler(Vector3(0, 0, angleZ)));
}

void PlayerController::MoveSlotsTowards(const std::array<Vector3, SHIP_NUM_MAX>& slotTarget, float divisor) {
  transform().setPosition(transform().position() + (slotTarget[0] - transform().position()) / divisor);
  // Lost ships move too (hidden), so a revived one joins where its slot is.
  for (int i = 0; i < SHIP_NUM_MAX; ++i) {
    const Vector3 at = ship[i].GetPosition();
    ship[i].SetPosition(at + (slotTarget[i] - at) / divisor);
  }
}

void PlayerController::RebuildScriptedRoute(const std::array<Vector3, SHIP_NUM_MAX>& slotTarget) {
  const int leg = OPTION_SCRIPT_FRAME;
  movedRoute[ROUTE_MAX - 1] = transform().position();
  for (int k = 1; k <= leg; ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(leg);
    movedRoute[ROUTE_MAX - 1 - k] = slotTarget[0] + (slotTarget[1] - slotTarget[0]) * t;
    movedRoute[leg - k] = slotTarget[1] + (slotTarget[2] - slotTarget[1]) * t;
  }
}

void PlayerController::SetShipsAttached(bool attached) {
  for (const Ship& s : ship)
    if (engine::Transform* t = s.GetTransform()) t->SetParent(attached ? &transform() : nullptr, true);
}

}  // namespace game
