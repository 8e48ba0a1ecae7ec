#pragma once
#include "game/enemies/bosses/EnemyBoss.h"

namespace game {

// The boss of stage 2.
class EnemyBoss_st2 : public EnemyBoss {
 public:
  void EachBossInit() override;
  void UpdateMain() override;
};

}  // namespace game
