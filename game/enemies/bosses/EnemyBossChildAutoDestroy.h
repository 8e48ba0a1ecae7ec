#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LogOnce.h"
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

  // An empty list waits for nothing and never fires (logged once): that is a template fault.
  void Update() override;
  void SetInvalidFlag() {}
  void SetAttackFlag() {}

  // Template fields.
  std::vector<engine::Ref<engine::GameObject>> partObject;
  std::shared_ptr<engine::Prefab> explosionPrefab;

 private:
  engine::LogOnce emptyListLog_;
};

}  // namespace game
