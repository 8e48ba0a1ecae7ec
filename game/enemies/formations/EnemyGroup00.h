#pragma once
#include "game/enemies/formations/EnemyGroup.h"

namespace game {

// Ten enemies sweeping left and right down the whole screen in one line.
class EnemyGroup00 : public EnemyGroup {
 public:
  void Init() override;
  void Ready(int type) override;
  Enemy* CreateEnemy(int groupId) override;
};

}  // namespace game
