#pragma once
#include "engine/core/Ref.h"
#include "game/player/PlayerGun.h"

namespace engine {
class GameObject;
}

namespace game {

// Robot 2's gun: the robot main shot, and a charge that holds a wide beam on the robot's body
// for five seconds.
class PlayerRoboGun02 : public PlayerGun {
 public:
  static constexpr float CHARGE_ATTACK_WAIT_TIME = 5.0f;

  void EachStart() override;
  void Init() override;
  void InitWeapon(bool chargeOff) override;
  void InitParamWeapon() override;
  // Base timers always; the fire request only while no beam is on.
  void Update() override;
  void ChangeWeapon() override;
  void CreateCharge(engine::Vector3 position) override;
  bool AbsorbAttack() override;
  bool IsChargeAttacking() override { return chargeState == 1; }
  // A bomb ends the beam first.
  bool AttackBomb() override;

  engine::Ref<engine::GameObject> refRoboShotObject;  // the beam
  int chargeState = 0;                                // 0 idle, 1 beam on
  float chargeAttackWaitTime = 0;

 private:
  void DestroyBeam();
};

}  // namespace game
