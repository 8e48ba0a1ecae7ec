#pragma once
#include "game/enemies/attacks/EnemyAttackBase.h"

namespace game {

// The spread spawner's bullet: like the plain bullet but flattened onto the play plane at start
// and never turned.
class EnemyAttackShotGun2 : public EnemyAttackBase {
 public:
  void InitEachClass() override;
  void UpdateEachClass() override;
  void OnTriggerEnter(engine::Collider& other) override;

  float time = 0.0f;  // seconds until the next off-screen test
};

}  // namespace game
