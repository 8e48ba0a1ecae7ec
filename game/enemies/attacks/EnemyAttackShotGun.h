#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/LogOnce.h"

namespace engine {
class Prefab;
class Transform;
}  // namespace engine

namespace game {

// The spread spawner: releases one bullet a frame from where it stands, `createNum` in all, each
// a little faster or slower than `moveVelocity` and spread around `moveAngle`, then removes
// itself.
class EnemyAttackShotGun : public engine::Behaviour {
 public:
  static constexpr float RANDOM_ANLGE = 30.0f;

  void Awake() override;
  void Update() override;

  // Set-up by the shooter: bullets, mean speed, mean angle in degrees (from +X toward +Z) and
  // the half-width of the random spread in degrees.
  void Init(int num, float velocity, float angle, float random);
  void Init(int num, float velocity, float angle);

  std::shared_ptr<engine::Prefab> attackPrefab;
  engine::Transform* refTransform = nullptr;  // own transform, lives as long as this component
  int createNum = 0;
  float moveVelocity = 0.0f;
  float moveAngle = 0.0f;
  float deg2Rad = 0.017453292f;
  float randomAngle = RANDOM_ANLGE;

 private:
  engine::LogOnce reportedNoPrefab_;
};

}  // namespace game
