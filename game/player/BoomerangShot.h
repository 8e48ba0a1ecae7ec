#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/player/AttackBase.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

namespace game {

// The boomerang: thrown from the gun along its launch angle, it flies out, loops round towards
// the gun and comes straight back to it, piercing whatever it meets. It is not removed at the
// field's edge like the other shots: its loop may swing out past the margin, and it always ends,
// caught, out of time, or with its gun gone.
class EffectRolling;

class BoomerangShot : public AttackBase {
 public:
  struct STATE {
    enum : int { OUT, TURN, RETURN };
  };
  static constexpr float OUT_TIME = 0.5f;
  // The turn's length; the loop is changeAngle x TURN_TIME degrees round.
  static constexpr float TURN_TIME = 0.5f;
  // Within this x-z distance of the gun it is caught.
  static constexpr float CATCH_DISTANCE = 1.0f;

  // Attack power and launch angle in degrees (called by the gun, which also gives the speed).
  void Set(float ap, float angle);
  void InitEachClass() override;
  // Leaves the gun it was attached to and steers itself from now on.
  void StartEachClass() override;
  void UpdateEachClass() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Turns `angle` (degrees) by at most `step` towards the point, seen from `position` along
  // `heading`: the side is the sign of the 2D cross product heading x (point - position).
  static float TurnTowards(float angle, float step, engine::Vector3 heading, engine::Vector3 position,
                           engine::Vector3 point);

  engine::Ref<engine::Rigidbody> refRigidbody;
  engine::Ref<engine::GameObject> refPlayerObject;  // the gun it returns to
  engine::Vector3 moveVector{0, 0, 1};
  engine::Vector3 targetPosition{0, 0, 0};
  float time = 0;
  float deg2Rad = 0.017453292f;
  int state = STATE::OUT;
  float angle = 90;
  float changeAngle = 360;  // degrees per second
  float velocity = 45;
  float changeTime = 0.5f;
  float initAngle = 90;
  int rollDirection = 1;                    // the model's spin: -1 thrown to the right, +1 to the left
  engine::Ref<EffectRolling> effectScript;  // spins the shot, on the same object
  float playerToRadius = 0;
  float reachTime = 0;

 private:
  void UpdateOut(float dt);
  void UpdateTurn(float dt);
  void UpdateReturn(float dt);
  // Flies one frame along `angle`.
  void MoveAlongAngle(float dt);
  // The gun's position; false when the gun is gone.
  bool GunPosition(engine::Vector3& position) const;
};

}  // namespace game
