#pragma once
#include "game/enemies/formations/EnemyGroupBoss.h"

namespace game {

// The stage 3 boss: down the centre, then figures of eight.
class EnemyGroupBoss03 : public EnemyGroupBoss {
 public:
  Enemy* CreateEnemy(int groupId) override;

 protected:
  GridPattern RoutePattern() const override;
};

}  // namespace game
