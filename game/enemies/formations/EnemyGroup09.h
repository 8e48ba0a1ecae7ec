#pragma once
#include "game/enemies/formations/EnemyGroup.h"

namespace game {

// Two lines diving down the sides and turning across at the player's height.
class EnemyGroup09 : public EnemyGroup {
 public:
  void Init() override;
  void Ready(int type) override;
  Enemy* CreateEnemy(int groupId) override;
};

}  // namespace game
