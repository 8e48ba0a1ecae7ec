#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// On the play camera: registers the camera with the hub, plays the camera flights of the stage
// start and the boss entrance, and puts the camera back in its play pose afterwards.
class CameraAnimation : public engine::Behaviour {
 public:
  // The value's name is the clip's name.
  enum ANIM { game_start_camera, Boss_camera, MAX };
  // Null for a value outside the list.
  static const char* AnimName(int anim);

  void Awake() override;

  void Play(ANIM anim);
  bool IsPlay() const;
  void Stop();
  void Pause();
  void PauseOff();

  engine::Ref<engine::Animation> refAnimation;
  // The camera object's own transform (lives as long as this component).
  engine::Transform* refTransform = nullptr;
  engine::Vector3 initPosition{0, 0, 0};
  engine::Vector3 initRotation{0, 0, 0};
  // The camera object's children at creation.
  std::vector<engine::Ref<engine::GameObject>> refChildTransform;
  engine::Vector3 initChildPosition{0, 0, 0};
  engine::Vector3 initChildRotation{0, 0, 0};
  engine::Vector3 animChildPosition{0, 0, 0};
  engine::Vector3 animChildRotation{0, 270, 0};
  // The last clip played; empty before the first.
  std::string playName;
  std::string anim_name;
  // The clip speed saved by Pause.
  float speed = 1.0f;

 private:
  // A second Pause must not save the paused speed 0 over the real one.
  bool isPaused = false;
};

}  // namespace game
