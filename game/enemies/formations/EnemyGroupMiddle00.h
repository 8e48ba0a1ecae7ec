#pragma once
#include "game/enemies/formations/EnemyGroup.h"

namespace game {

// Two mid-bosses 2 s apart, sweeping left and right across the upper screen.
class EnemyGroupMiddle00 : public EnemyGroup {
 public:
  void Init() override;
  void Ready(int type) override;
  Enemy* CreateEnemy(int groupId) override;
};

}  // namespace game
