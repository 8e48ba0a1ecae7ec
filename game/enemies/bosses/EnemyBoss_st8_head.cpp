#include "game/enemies/bosses/EnemyBoss_st8_head.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/core/MyMath.h"

namespace game {

namespace {
constexpr float kDeg2Rad = engine::kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / engine::kPi;
}  // namespace

void EnemyBoss_st8_head::Awake() {
  refTransform = &transform();
  refPlayerTransform = GameManager::GetPlayerTransform();
  first = true;
}

void EnemyBoss_st8_head::Start() { oldAngle = refTransform->localEulerAngles().z; }

float EnemyBoss_st8_head::TargetAngle() {
  if (!refPlayerTransform) refPlayerTransform = GameManager::GetPlayerTransform();
  if (!refPlayerTransform) return oldAngle;  // no ships: hold the turn
  const engine::Vector3 head = refTransform->position();
  const engine::Vector3 player = refPlayerTransform->position();
  playerRadian = std::atan2(player.z - head.z, player.x - head.x);
  playerAngle = playerRadian * kRad2Deg;
  // The parent turns to the ships too: only what it leaves is the head's own turn.
  const engine::Transform* parent = refTransform->parent();
  const float parentYaw = parent ? parent->eulerAngles().y : 0.0f;
  return 270.0f - playerAngle - parentYaw;
}

engine::Quaternion EnemyBoss_st8_head::AnimatedPose() const {
  const engine::Quaternion now = refTransform->localRotation();
  return wrote_ && now == written_ ? animatedPose_ : now;
}

void EnemyBoss_st8_head::LateUpdate() {
  animatedPose_ = AnimatedPose();
  const float target = TargetAngle();
  if (first) {
    oldAngle = target;
    first = false;
  } else {
    // The sine of the angle from the target to the turn: its sign tells the shorter way round.
    const float old = oldAngle * kDeg2Rad;
    const float aim = target * kDeg2Rad;
    const float s = MyMath::t_Cos(aim) * MyMath::t_Sin(old) - MyMath::t_Cos(old) * MyMath::t_Sin(aim);
    if (s < 0.0f) oldAngle += kTurnStep;
    if (s > 0.0f) oldAngle -= kTurnStep;
  }
  written_ = animatedPose_ * engine::Transform::Euler({0.0f, 0.0f, oldAngle});
  refTransform->setLocalRotation(written_);
  wrote_ = true;
}

}  // namespace game
