#pragma once
#include "game/enemies/formations/EnemyGroup.h"

namespace game {

// Ten to twelve enemies hopping between random points, spinning and firing rings.
class EnemyGroup14 : public EnemyGroup {
 public:
  void Init() override;
  void Ready(int type) override;
  Enemy* CreateEnemy(int groupId) override;
};

}  // namespace game
