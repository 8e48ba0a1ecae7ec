#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class EnemyBossChildLifeController;

// An extra collider of a boss part: hits and stuns on it reach the part while the part exists.
class EnemyBossChildMessenger : public engine::Behaviour {
 public:
  EnemyBossChildMessenger();

  void Awake() override;
  virtual void AddDamage(float damage);
  void Stop(float seconds);
  void SetInvalidFlag() {}
  void SetAttackFlag() {}

  // Template field.
  engine::Ref<engine::GameObject> partParentObject;
  engine::Ref<EnemyBossChildLifeController> parentScript;
};

}  // namespace game
