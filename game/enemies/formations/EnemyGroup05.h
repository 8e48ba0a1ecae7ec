#pragma once
#include "game/enemies/formations/EnemyGroup.h"

namespace game {

// Two lines diving down both sides and crossing to the centre; the left one 2 s later.
class EnemyGroup05 : public EnemyGroup {
 public:
  void Init() override;
  void Ready(int type) override;
  Enemy* CreateEnemy(int groupId) override;
};

}  // namespace game
