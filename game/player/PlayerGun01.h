#pragma once
#include "game/player/PlayerGun.h"

namespace game {

// The ship gun: a twin main shot, one bullet either side of the ship's facing.
class PlayerGun01 : public PlayerGun {
 public:
  void CreateMain(engine::Vector3 position) override;
};

}  // namespace game
