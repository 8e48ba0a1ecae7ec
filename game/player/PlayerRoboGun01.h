#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "game/player/PlayerGun01.h"

namespace engine {
class GameObject;
}

namespace game {

class ChargeRoboShot01;

// Robot 1's gun: the robot main shot, and a charge that fires a fan of five piercing bullets.
class PlayerRoboGun01 : public PlayerGun01 {
 public:
  static constexpr int SHOT_SLOT_NUM = 5;

  void EachStart() override;
  void Init() override;
  void InitWeapon(bool chargeOff) override;
  void ChangeWeapon() override;
  void CreateCharge(engine::Vector3 position) override;

  // The fan's bullets between their creation and their launch.
  std::array<engine::Ref<engine::GameObject>, SHOT_SLOT_NUM> refRoboShotObject;
  std::array<engine::Ref<ChargeRoboShot01>, SHOT_SLOT_NUM> refRoboShotScript;
  int chargeCreateNum = 0;

 private:
  // Destroys the bullets still waiting in the slots and frees them.
  void DestroyHeldShots();
  void FreeSlots();
};

}  // namespace game
