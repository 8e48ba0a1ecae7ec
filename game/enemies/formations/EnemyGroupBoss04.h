#pragma once
#include "game/enemies/formations/EnemyGroupBoss.h"

namespace game {

// The stage 4 boss: chasing the player and backing off.
class EnemyGroupBoss04 : public EnemyGroupBoss {
 public:
  Enemy* CreateEnemy(int groupId) override;

 protected:
  GridPattern RoutePattern() const override;
};

}  // namespace game
