#pragma once
#include "game/enemies/formations/EnemyGroupBoss.h"

namespace game {

// The stage 6 boss coming straight down into place.
class EnemyGroupBoss00 : public EnemyGroupBoss {
 public:
  Enemy* CreateEnemy(int groupId) override;

 protected:
  GridPattern RoutePattern() const override;
};

}  // namespace game
