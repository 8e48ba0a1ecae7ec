#pragma once
#include "game/enemies/formations/EnemyGroupBoss.h"

namespace game {

// The stage 1 and 7 bosses: down the centre, then sweeping left and right.
class EnemyGroupBoss01 : public EnemyGroupBoss {
 public:
  Enemy* CreateEnemy(int groupId) override;

 protected:
  GridPattern RoutePattern() const override;
};

}  // namespace game
