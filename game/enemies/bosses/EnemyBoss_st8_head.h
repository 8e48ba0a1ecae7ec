#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace game {

// The last boss's head: after the clip has posed it each frame, it turns about its own Z axis
// toward the ships, at most a degree a frame and the shorter way round, on top of that pose.
class EnemyBoss_st8_head : public engine::Behaviour {
 public:
  static constexpr float kTurnStep = 1.0f;  // degrees a frame

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  engine::Transform* refPlayerTransform = nullptr;
  engine::Transform* refTransform = nullptr;
  float playerRadian = 0.0f;
  float playerAngle = 0.0f;  // degrees
  float oldAngle = 0.0f;     // the extra turn, degrees
  bool first = true;

 private:
  // The heading toward the ships, in degrees about the head's Z axis, measured in the frame of
  // the head's parent (which turns to the ships as well).
  float TargetAngle();
  // The pose the clip gave: the rotation read, unless it is still the one written last frame.
  engine::Quaternion AnimatedPose() const;

  engine::Quaternion animatedPose_ = engine::kIdentityRotation;
  engine::Quaternion written_ = engine::kIdentityRotation;
  bool wrote_ = false;
};

}  // namespace game
