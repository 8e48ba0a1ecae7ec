#pragma once
#include <memory>

#include "game/enemies/bosses/BossWeaponBase.h"

namespace game {

// One ring bullet along the mount's forward, at three quarters of the shot speed.
class BossWeaponRing : public BossWeaponBase {
 public:
  static constexpr const char* kRingPath = "Prefab/Attack/EnemyAttackRing";

  void EachAwakeInit() override;
  void UpdateMain() override;
  void OrderAttack() override;

  float deg2Rad = 0.017453292f;
  std::shared_ptr<engine::Prefab> ringPrefab;
};

}  // namespace game
