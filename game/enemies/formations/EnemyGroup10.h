#pragma once
#include "game/enemies/formations/EnemyGroup.h"

namespace game {

// Ten enemies flying in, looping once around the centre and leaving to the right.
class EnemyGroup10 : public EnemyGroup {
 public:
  void Init() override;
  void Ready(int type) override;
  Enemy* CreateEnemy(int groupId) override;
};

}  // namespace game
