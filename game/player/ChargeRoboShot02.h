#pragma once
#include "engine/core/Math.h"
#include "game/player/AttackBase.h"

namespace game {

// Robot 2's beam, held on the robot's body by its gun: it widens from 0.03 to 0.5 and damages
// what stays in it every third frame.
class ChargeRoboShot02 : public AttackBase {
 public:
  static constexpr float SCALE_MAX = 0.5f;
  static constexpr float START_WIDTH = 0.03f;

  ChargeRoboShot02() { attackPoint = 1; }

  void InitEachClass() override;
  // Keeps its height (it rides on the robot) and faces +Z.
  void StartEachClass() override;
  void UpdateEachClass() override;
  void OnTriggerStay(engine::Collider& other) override;

  engine::Vector3 scale{START_WIDTH, 1, 1};
  float scaleSpeed = 1.08f;
};

}  // namespace game
