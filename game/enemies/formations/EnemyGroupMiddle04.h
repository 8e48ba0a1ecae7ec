#pragma once
#include "game/enemies/formations/EnemyGroup.h"

namespace game {

// Four mid-bosses entering down four columns at staggered times; the centre column stays empty.
class EnemyGroupMiddle04 : public EnemyGroup {
 public:
  void Init() override;
  void Ready(int type) override;
  Enemy* CreateEnemy(int groupId) override;
};

}  // namespace game
