#pragma once
#include "game/enemies/formations/EnemyGroup.h"

namespace game {

// Ten enemies diving down the left, back up and down the right, fast on the dives.
class EnemyGroup02 : public EnemyGroup {
 public:
  void Init() override;
  void Ready(int type) override;
  Enemy* CreateEnemy(int groupId) override;
};

}  // namespace game
