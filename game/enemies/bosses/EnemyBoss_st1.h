#pragma once
#include "game/enemies/bosses/EnemyBoss.h"

namespace game {

// The boss of stage 1.
class EnemyBoss_st1 : public EnemyBoss {
 public:
  void EachBossInit() override;
  void UpdateMain() override;
};

}  // namespace game
