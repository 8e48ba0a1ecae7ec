#pragma once
#include "game/enemies/attacks/EnemyAttackBase.h"

namespace game {

// The plain enemy bullet: flies on its rigid body's velocity, faces it, and is removed once it
// leaves the play field (tested every 0.2 s) or hits a ship.
class EnemyAttack : public EnemyAttackBase {
 public:
  static constexpr float SCREEN_TEST_SPAN = 0.2f;

  void InitEachClass() override;
  // Turns to face the velocity; keeps the height its shooter gave it.
  void StartEachClass() override;
  void UpdateEachClass() override;
  void OnTriggerEnter(engine::Collider& other) override;

  float time = 0.0f;  // seconds until the next off-screen test
};

}  // namespace game
