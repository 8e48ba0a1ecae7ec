#pragma once
#include "game/enemies/formations/EnemyGroup.h"

namespace game {

// Three mid-bosses flying the same curving loop 2 s apart, firing at every turn.
class EnemyGroupMiddle03 : public EnemyGroup {
 public:
  void Init() override;
  void Ready(int type) override;
  Enemy* CreateEnemy(int groupId) override;
};

}  // namespace game
