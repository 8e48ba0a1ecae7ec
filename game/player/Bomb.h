#pragma once
#include "engine/core/Math.h"
#include "game/player/AttackBase.h"

namespace game {

// The robot's bomb: the moment it is made it clears every enemy shot, hits every enemy on the
// field, shows its blast over the middle of the screen and is gone.
class Bomb : public AttackBase {
 public:
  static constexpr float POWER = 50.0f;
  static constexpr float POWER_EASY = 25.0f;  // on the two easiest difficulties
  static constexpr const char* EFFECT_PATH = "Prefab/bombEffect";

  void InitEachClass() override;

  // The point of the play plane under the middle of the screen.
  static engine::Vector3 ScreenCentreOnField();
};

}  // namespace game
