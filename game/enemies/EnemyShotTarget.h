#pragma once
#include "engine/core/Component.h"

namespace game {

// The part of an enemy shot that the player's shots can hit: they damage only objects tagged
// "Enemy", while the shot itself is tagged "AttackEnemy" for the clean-ups. It sits on a child
// tagged "Enemy" and hands "AddDamage" on to the shot above it.
class EnemyShotTarget : public engine::Component {
 public:
  EnemyShotTarget();

 private:
  void OnAddDamage(float damage);
};

}  // namespace game
