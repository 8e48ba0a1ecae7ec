#pragma once
#include "game/enemies/formations/EnemyGroupBoss.h"

namespace game {

// The stage 5 boss: a curving loop through the upper screen, firing at every turn.
class EnemyGroupBoss05 : public EnemyGroupBoss {
 public:
  Enemy* CreateEnemy(int groupId) override;

 protected:
  GridPattern RoutePattern() const override;
};

}  // namespace game
