#pragma once
#include "game/enemies/formations/EnemyGroupBoss.h"

namespace game {

// The last boss: placed at the top; its own class moves it.
class EnemyGroupBoss07 : public EnemyGroupBoss {
 public:
  Enemy* CreateEnemy(int groupId) override;

 protected:
  GridPattern RoutePattern() const override;
};

}  // namespace game
