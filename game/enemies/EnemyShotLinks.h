#pragma once
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// Hands an enemy's aim to the shot components that fly on their own (the shotgun spawner and the
// homing shot), so the enemy code needs only these two calls.
class EnemyShotLinks {
 public:
  // The shotgun spawner: bullet speed, aim in degrees, bullets and random spread in degrees.
  static void SetUpShotGun(engine::GameObject& spawner, float velocity, float angle, int createNum, float randomAngle);
  // The homing shot: the shooter's speed (the shot flies at half of it), direction and target.
  static void SetUpGuideShot(engine::GameObject& shot, float velocity, engine::Vector3 direction,
                             engine::Transform* target);
};

}  // namespace game
