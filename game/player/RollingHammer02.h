#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/player/AttackBase.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

namespace game {

// One rolling hammer: circles its holder clockwise (seen on screen) at its radius, hits every
// enemy it enters, knocks enemy bullets out, and pierces. It goes when its holder goes, however
// the holder was removed.
class RollingHammer02 : public AttackBase {
 public:
  // Radians per second.
  static constexpr float kRollSpeed = 8.0f;

  void InitEachClass() override;
  // Takes its holder and leaves it (replaces the base start step).
  void StartEachClass() override;
  void UpdateEachClass() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void MyDestroy() override;

  // Attack power, start angle (radians) and radius; turns clockwise about its holder. The type
  // is not used.
  void Set(int type, float ap, float angle, float length);
  // Puts the hammer at its place round a centre (the holder's position).
  void PlaceAround(engine::Vector3 centre);

  // The holder it circles.
  engine::Ref<engine::GameObject> refPlayerTransform;
  float limitLength = 5.0f;
  float nowLength = 5.0f;
  float lengthSpeed = 6.0f;
  float rollSpeed = kRollSpeed;
  float rollAngle = 0.0f;
  float deg2Rad = 0.0f;
  float time = 0.0f;
  int state = 0;
  engine::Ref<engine::Rigidbody> refRigidbody;
  int rollDirection = -1;
  engine::Vector3 rollOrigin{0, 0, 0};

 private:
  // Destroys the enemy bullets it covers.
  void KnockOutEnemyShots();
};

}  // namespace game
