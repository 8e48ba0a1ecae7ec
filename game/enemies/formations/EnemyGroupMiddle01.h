#pragma once
#include "game/enemies/formations/EnemyGroup.h"

namespace game {

// Two mid-bosses 2 s apart, flying figures of eight down the centre.
class EnemyGroupMiddle01 : public EnemyGroup {
 public:
  void Init() override;
  void Ready(int type) override;
  Enemy* CreateEnemy(int groupId) override;
};

}  // namespace game
