#pragma once
#include "game/player/PlayerGun.h"

namespace game {

// Robot 3's gun: the robot main shot, and a charge that looses five homing missiles at once.
class PlayerRoboGun03 : public PlayerGun {
 public:
  static constexpr float CHARGE_ATTACK_WAIT_TIME = 5.0f;
  static constexpr float CHARGE_SHOT_WAIT_TIME = 0.01f;
  static constexpr int CHARGE_SHOT_NUM = 5;

  void EachStart() override;
  void Init() override;
  void InitWeapon(bool chargeOff) override;
  // The base step, then the volley's own timers and states.
  void Update() override;
  void ChangeWeapon() override;
  void CreateCharge(engine::Vector3 position) override;
  bool AbsorbAttack() override;

  int chargeState = 0;  // 0 idle, 1 firing, 2 done
  float chargeAttackWaitTime = 0;
  float chargeShotWaitTime = 0;
  int chargeShotNum = 0;

 private:
  // Fires the volley: each missile takes a random enemy on the field, or none when it is empty.
  void FireMissiles();
};

}  // namespace game
