/*
 * Saves the world pose of the camera and of its first child at creation, lets a clip move the
 * camera, and puts the saved pose back on Stop. Play sets the children to the flight pose before
 * it starts the clip. Pause and PauseOff act on the clip named by playName, so they do nothing
 * before the first Play.
 */
#include "game/core/CameraAnimation.h"

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"

namespace game {

const char* CameraAnimation::AnimName(int anim) {
  switch (anim) {
    case game_start_camera:
      return "game_start_camera";
    case Boss_camera:
      return "Boss_camera";
    default:
      return nullptr;
  }
}

void CameraAnimation::Awake() {
  engine::Time::setTimeScale(1.0f);
  GameManager::SetCameraObject(&gameObject());
  refAnimation = gameObject().GetComponent<engine::Animation>();
  if (!refAnimation)
    engine::Debug::LogWarning("CameraAnimation on '" + name() + "': no Animation component; the camera stays put");
  refTransform = &transform();
  initPosition = refTransform->position();
  initRotation = refTransform->eulerAngles();
  refChildTransform.clear();
  for (engine::Transform* child : refTransform->children()) refChildTransform.emplace_back(&child->gameObject());
  if (!refTransform->children().empty()) {
    const engine::Transform* first = refTransform->children().front();
    // Only the first child's world pose is saved, and Stop gives it to all the children, so
    // several children would end up in the same place.
    initChildPosition = first->position();
    initChildRotation = first->eulerAngles();
  }
}

void CameraAnimation::Play(ANIM anim) {
  const char* clipName = AnimName(anim);
  if (!clipName) {
    engine::Debug::LogWarning("CameraAnimation: no camera clip " + std::to_string(static_cast<int>(anim)));
    return;
  }
  // A paused clip keeps its speed 0; a new flight must not start frozen.
  PauseOff();
  for (auto& child : refChildTransform)
    if (engine::GameObject* g = child.Get()) {
      g->transform().setPosition(animChildPosition);
      g->transform().setEulerAngles(animChildRotation);
    }
  // Changed after PauseOff, which needs the old name to give the paused clip its speed back.
  playName = anim_name = clipName;
  if (engine::Animation* animation = refAnimation.Get()) animation->Play(clipName);
  engine::Debug::Log(std::string("camera clip: ") + clipName);
}

bool CameraAnimation::IsPlay() const {
  const engine::Animation* animation = refAnimation.Get();
  return animation && animation->IsPlaying();
}

void CameraAnimation::Stop() {
  // A Stop during a pause leaves isPaused set; the PauseOff in the next Play clears it and
  // restores the speed.
  if (engine::Animation* animation = refAnimation.Get()) animation->Stop();
  // Before creation there is no pose to go back to.
  if (!refTransform) return;
  // The parent goes first: moving it carries the children along, so their world pose has to be set
  // afterwards.
  refTransform->setPosition(initPosition);
  refTransform->setEulerAngles(initRotation);
  for (auto& child : refChildTransform)
    if (engine::GameObject* g = child.Get()) {
      g->transform().setPosition(initChildPosition);
      g->transform().setEulerAngles(initChildRotation);
    }
}

void CameraAnimation::Pause() {
  engine::Animation* animation = refAnimation.Get();
  if (playName.empty() || !animation || isPaused) return;
  speed = animation->GetSpeed(playName);
  animation->SetSpeed(playName, 0.0f);
  isPaused = true;
}

void CameraAnimation::PauseOff() {
  engine::Animation* animation = refAnimation.Get();
  if (playName.empty() || !animation || !isPaused) return;
  animation->SetSpeed(playName, speed);
  isPaused = false;
}

}  // namespace game
