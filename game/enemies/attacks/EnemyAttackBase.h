#pragma once
#include "engine/core/Value.h"
#include "game/player/AttackBase.h"

namespace engine {
class GameObject;
}

namespace game {

// Base of every enemy projectile that can be shot down: a player's shot (or the bomb) sends it
// "AddDamage", and any amount destroys it.
class EnemyAttackBase : public AttackBase {
 public:
  EnemyAttackBase();

  // Destroys the shot whatever the amount; returns no object.
  virtual engine::GameObject* AddDamage(float damage);

 private:
  void OnAddDamage(const engine::Value& amount);
};

}  // namespace game
