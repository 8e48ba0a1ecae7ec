#pragma once
#include "game/enemies/bosses/EnemyBoss.h"

namespace game {

// The boss of stage 4.
class EnemyBoss_st4 : public EnemyBoss {
 public:
  void EachBossInit() override;
  void UpdateMain() override;
};

}  // namespace game
