#pragma once
#include "game/enemies/formations/EnemyGroup.h"

namespace game {

// Base of the boss entry formations: one boss along a route in the boss grid, spawned on the
// first Update after Ready, keeping the move pattern for the fight.
class EnemyGroupBoss : public EnemyGroup {
 public:
  void Init() override;
  void Ready(int type) override;
  bool Update() override;

 protected:
  virtual GridPattern RoutePattern() const = 0;
};

}  // namespace game
