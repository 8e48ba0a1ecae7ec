#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/enemies/attacks/EnemyAttackBase.h"

namespace engine {
class Transform;
}

namespace game {

// The homing missile: turns toward its target for `limitTime` seconds by a step of `smooth`
// degrees per second read through the whole-degree table (about a degree a frame), then flies
// straight and is removed off screen. It explodes on any trigger it enters
// (only a "Player" object takes damage) and can be shot down.
class EnemyAttackGuideShot : public EnemyAttackBase {
 public:
  static constexpr float LIMIT_TIME = 4.0f;
  static constexpr float SMOOTH = 6.0f;

  void InitEachClass() override;
  void UpdateEachClass() override;
  void OnTriggerEnter(engine::Collider& other) override;
  engine::GameObject* AddDamage(float damage) override;

  // Set-up by the shooter: half the given speed, the heading normalised in the X-Z plane.
  void Init(float velocity, engine::Vector3 move, engine::Transform* target);
  void Init(float velocity, const engine::Vector3* move, engine::Transform* target);
  // The target's transform, or null once it is gone.
  engine::Transform* TargetTransform() const;

  float velocity = 0.0f;
  engine::Vector3 moveVector{0, 0, -1};
  engine::Ref<engine::GameObject> refTargetTransform;  // the target's object
  float limitTime = LIMIT_TIME;
  int state = 0;  // 0 homing, 1 straight
  float smooth = SMOOTH;

 private:
  void Explode();
  void Turn(engine::Vector3 toTarget, float dt);
};

}  // namespace game
