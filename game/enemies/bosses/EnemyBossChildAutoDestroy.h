#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

namespace game {

// A boss piece that explodes once every part it lists is gone.
class EnemyBossChildAutoDestroy : public engine::Behaviour {
 public:
  EnemyBossChildAutoDestroy();

  void Update() override;

  // Template fields.
  std::vector<engine::Ref<engine::GameObject>> partObject;
  std::shared_ptr<engine::Prefab> explosionPrefab;
};

}  // namespace game
