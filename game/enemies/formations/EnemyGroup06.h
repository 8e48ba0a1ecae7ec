#pragma once
#include "game/enemies/formations/EnemyGroup.h"

namespace game {

// Two mirrored lines weaving in from the sides, 3 to 5 enemies each.
class EnemyGroup06 : public EnemyGroup {
 public:
  void Init() override;
  void Ready(int type) override;
  Enemy* CreateEnemy(int groupId) override;
};

}  // namespace game
