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
  // Ignored while shielded, switched off or dead; a hit flashes the whole boss.
  virtual void AddDamage(float damage);

  // False opens the part: its mounts are switched on. True shields it.
  void SetInvalidFlag(bool flag);
  void SetAttackFlag(bool) {}
  // A stun on the part reaches its mounts.
  void Stop(float seconds);
  // Score, an explosion at every piece on the enemy layer, the sound, and the part goes with its
  // mounts and relays. Once.
  void DeathUpdate();

  // Template fields.
  std::shared_ptr<engine::Prefab> deathExplosionPrefab;
  std::vector<engine::Ref<engine::GameObject>> attackObject;

  bool isInvalid = true;
  bool isDeath = false;
};

}  // namespace game
