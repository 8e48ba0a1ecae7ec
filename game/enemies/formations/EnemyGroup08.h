#pragma once
#include "game/enemies/formations/EnemyGroup.h"

namespace game {

// Eight enemies darting in from alternate sides at once, braking and diving.
class EnemyGroup08 : public EnemyGroup {
 public:
  void Init() override;
  void Ready(int type) override;
  Enemy* CreateEnemy(int groupId) override;
};

}  // namespace game
