#pragma once
#include "game/enemies/formations/EnemyGroup.h"

namespace game {

// Two mid-bosses 2 s apart on mirrored curving loops, firing at every turn.
class EnemyGroupMiddle02 : public EnemyGroup {
 public:
  void Init() override;
  void Ready(int type) override;
  Enemy* CreateEnemy(int groupId) override;
};

}  // namespace game
