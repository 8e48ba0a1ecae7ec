#pragma once
#include "game/enemies/formations/EnemyGroup.h"

namespace game {

// Ten enemies zig-zagging diagonally down the screen.
class EnemyGroup01 : public EnemyGroup {
 public:
  void Init() override;
  void Ready(int type) override;
  Enemy* CreateEnemy(int groupId) override;
};

}  // namespace game
