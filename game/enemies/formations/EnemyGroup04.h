#pragma once
#include "game/enemies/formations/EnemyGroup.h"

namespace game {

// Two lines crossing the screen diagonally from above both top corners.
class EnemyGroup04 : public EnemyGroup {
 public:
  void Init() override;
  void Ready(int type) override;
  Enemy* CreateEnemy(int groupId) override;
};

}  // namespace game
