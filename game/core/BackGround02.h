#pragma once

#include "game/core/BackGround.h"

namespace game {

// A scrolling, turning piece of scenery that keeps its own look (no stage textures).
class BackGround02 : public BackGround {
 public:
  void InitEachAwake() override;
};

}  // namespace game
