#pragma once
#include <memory>

#include "engine/core/Math.h"

namespace engine {
class AnimationClip;
class GameObject;
}  // namespace engine

namespace content {

// The play camera "Main Camera" and its two flights. In its play pose it hangs 40 units above
// the play plane looking straight down (world X across the screen, Z up it); with its field of
// view that shows the plane from about Z -3.8 to 31.8 and X -10 to 10 on a 9:16 screen, the tap
// line near Z 0.6.
class PlayCamera {
 public:
  static constexpr float kFieldOfView = 48.0f;
  static constexpr float kNear = 1.0f;
  static constexpr float kFar = 20000.0f;
  static constexpr const char* kStartClipPath = "Animation/Camera/game_start_camera";
  static constexpr const char* kBossClipPath = "Animation/Camera/Boss_camera";

  static engine::Vector3 PlayPosition() { return {0, 40, 14}; }
  static engine::Vector3 PlayEuler() { return {90, 0, 0}; }

  static void Register();
  // From outside the small colony in the sky, in through its front port, down into the play pose.
  static std::shared_ptr<engine::AnimationClip> MakeStartClip();
  // Back and tilted up the field toward the arriving boss, then home again.
  static std::shared_ptr<engine::AnimationClip> MakeBossClip();
  static engine::GameObject* Build();
};

}  // namespace content
