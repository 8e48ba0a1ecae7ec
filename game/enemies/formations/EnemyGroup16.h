#pragma once
#include "game/enemies/formations/EnemyGroup15.h"

namespace game {

// Two mirrored snakes of five to seven members each on one leader's track.
class EnemyGroup16 : public EnemyGroup15 {
 protected:
  int SnakeNum() const override { return 2; }
  int MembersPerSnake(int extra) const override { return 5 + extra; }
};

}  // namespace game
