#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/enemies/EnemyParameter.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

namespace game {

// A destructible boss part: its own hit points, its weapon mounts kept switched off until the core
// opens the part, and an explosion at each of its pieces when it dies.
class EnemyBossChildLifeController : public EnemyParameter {
 public:
  EnemyBossChildLifeController();

  void EachAwake() override;
  void SetParameter() override;
  virtual void AddDamage(float damage);

  void SetInvalidFlag(bool flag);
  void SetAttackFlag(bool) {}
  void Stop(float seconds);

  // Template fields.
  std::shared_ptr<engine::Prefab> deathExplosionPrefab;
  std::vector<engine::Ref<engine::GameObject>> attackObject;

  bool isInvalid = true;
  bool isDeath = false;
};

}  // namespace game
