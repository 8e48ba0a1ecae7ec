#pragma once
#include "game/enemies/formations/EnemyGroup.h"

namespace game {

// Two mirrored zig-zag lines and a third line crossing later, 3 to 5 enemies each.
class EnemyGroup07 : public EnemyGroup {
 public:
  void Init() override;
  void Ready(int type) override;
  Enemy* CreateEnemy(int groupId) override;
};

}  // namespace game
