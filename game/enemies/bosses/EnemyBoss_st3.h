#pragma once
#include "game/enemies/bosses/EnemyBoss.h"

namespace game {

// The boss of stage 3.
class EnemyBoss_st3 : public EnemyBoss {
 public:
  void EachBossInit() override;
  void UpdateMain() override;
};

}  // namespace game
