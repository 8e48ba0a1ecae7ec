#pragma once
#include "game/enemies/formations/EnemyGroup.h"

namespace game {

// The mirror of formation 2: down the right first.
class EnemyGroup03 : public EnemyGroup {
 public:
  void Init() override;
  void Ready(int type) override;
  Enemy* CreateEnemy(int groupId) override;
};

}  // namespace game
