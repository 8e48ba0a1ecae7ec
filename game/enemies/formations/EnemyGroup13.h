#pragma once
#include "game/enemies/formations/EnemyGroup.h"

namespace game {

// Ten to twelve enemies flying to random points and then bouncing off the screen edges.
class EnemyGroup13 : public EnemyGroup {
 public:
  void Init() override;
  void Ready(int type) override;
  Enemy* CreateEnemy(int groupId) override;
};

}  // namespace game
