#pragma once
#include "game/enemies/formations/EnemyGroup.h"

namespace game {

// Ten to twelve enemies weaving down the screen from random points near the centre.
class EnemyGroup12 : public EnemyGroup {
 public:
  void Init() override;
  void Ready(int type) override;
  Enemy* CreateEnemy(int groupId) override;
};

}  // namespace game
