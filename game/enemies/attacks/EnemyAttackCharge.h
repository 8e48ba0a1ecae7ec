#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Prefab;
}

namespace game {

// The charge ball: hangs where it was made (its parent carries it) for CHARGE_TIME seconds, then
// launches `chargePrefab` with the velocity it was given and removes itself.
class EnemyAttackCharge : public engine::Behaviour {
 public:
  static constexpr float CHARGE_TIME = 0.5f;

  void Start() override;
  void Update() override;

  std::shared_ptr<engine::Prefab> chargePrefab;
  float time = 0.0f;
  engine::Vector3 moveVector{0, 0, 0};
};

}  // namespace game
