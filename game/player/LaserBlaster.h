#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/player/AttackBase.h"

namespace engine {
class GameObject;
class ParticleEmitter;
}  // namespace engine

namespace game {

// The laser blaster: a particle beam from the gun that bends away from the ship's sideways
// motion and leans towards it. Ended, it stops emitting and lets its beam fly out; it is removed
// once the last particle has gone (or after WIND_DOWN_LIMIT at the latest).
class LaserBlaster : public AttackBase {
 public:
  enum State : int { FIRING, WINDING_DOWN };
  // Degrees the beam leans at most, and the share of the way there it goes each frame.
  static constexpr float kBankAngle = 15.0f;
  static constexpr float kBankRate = 1.0f / 60.0f;
  static constexpr float WIND_DOWN_LIMIT = 3.0f;

  void InitEachClass() override;
  // Takes the gun and leaves it (replaces the base start step; no height rule).
  void StartEachClass() override;
  void UpdateEachClass() override;
  void OnParticleCollision(engine::GameObject& other) override;
  // Lets the beam wind down; the gun no longer counts it as its sub-weapon.
  void MyDestroy() override;

  // Power factor and extra particle speed of a level.
  static float PowerFactor(int level);
  static float ExtraSpeed(int level);

  // Sideways force on the particles while the ship moves.
  float ratio = 30.0f;
  // The emitter carries the animator's part too: the force on its particles and removing the
  // object once they are gone.
  engine::Ref<engine::ParticleEmitter> refParticleAnimator;
  engine::Ref<engine::ParticleEmitter> refParticleEmitter;
  engine::Vector3 beforePosition{0, 0, 0};
  int state = FIRING;
  // The gun it follows.
  engine::Ref<engine::GameObject> refPlayerTransform;
  float defaultVelocity = 0.0f;
  float angle = 0.0f;

 private:
  void WindDown();
  void ReleaseFromGun();
  float windDownTime_ = 0.0f;
  int level_ = 0;
};

}  // namespace game
