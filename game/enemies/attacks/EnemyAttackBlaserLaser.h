#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/enemies/attacks/EnemyAttackBase.h"

namespace engine {
class ParticleEmitter;
class Transform;
}  // namespace engine

namespace game {

// The particle beam of a weapon mount: a stream of particles that follows the mount, drifts
// against its sideways motion and sways. Every particle touching a ship hurts it. Told to end
// ("MyDestroy") or orphaned by its mount, it stops emitting and goes with its last particle.
class EnemyAttackBlaserLaser : public EnemyAttackBase {
 public:
  static constexpr float FORWARD_SPEED = 3.0f;
  static constexpr float SWAY_ANGLE = 15.0f;

  void InitEachClass() override;
  // Remembers the mount and leaves it; the base's flattening does not run.
  void StartEachClass() override;
  void UpdateEachClass() override;
  void MyDestroy() override;
  void OnParticleCollision(engine::GameObject& other) override;

  engine::Transform* ParentTransform() const;

  float ratio = 1.0f;  // strength of the sideways drift
  // One engine emitter both emits and moves the particles, so both handles point at it.
  engine::Ref<engine::ParticleEmitter> refParticleAnimator;
  engine::Ref<engine::ParticleEmitter> refParticleEmitter;
  engine::Vector3 beforePosition{0, 0, 0};
  int state = 0;                                       // 0 active, 1 ending
  engine::Ref<engine::GameObject> refParentTransform;  // the mount's object
  float angle = 0.0f;
  engine::Vector3 forward{0, 0, -1};
};

}  // namespace game
