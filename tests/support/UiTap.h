#pragma once
#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"

namespace testsupport {

// Taps on screen sprites for tests, the way a finger would: down over the sprite in one frame,
// lifted there in the next. Positions go through the UI camera, so a tap lands wherever the
// anchors and panels put the sprite on the current screen.

// The screen point (pixels, origin bottom-left) of the centre of the object with that name as the
// UI camera `cameraName` sees it. Hidden objects are found too (tapping one must miss). Empty, with
// a log line, when the object or the camera is missing.
inline std::optional<engine::Vector2> ScreenPointOf(const std::string& objectName,
                                                    const std::string& cameraName = "Camera") {
  engine::GameObject* obj = engine::GameObject::Find(objectName);
  if (!obj) obj = engine::GameObject::FindIncludingInactive(objectName);
  engine::UICamera* uiCamera = engine::UICamera::Find(cameraName);
  engine::Camera* camera = uiCamera ? uiCamera->camera() : nullptr;
  if (!obj) {
    engine::Debug::LogError("UiTap: no object \"" + objectName + "\" to tap");
    return std::nullopt;
  }
  if (!camera) {
    engine::Debug::LogError("UiTap: no UI camera \"" + cameraName + "\" to tap through");
    return std::nullopt;
  }
  const engine::Vector3 screen = camera->WorldToScreenPoint(obj->transform().position());
  return engine::Vector2(screen.x, screen.y);
}

// Queues a finger down and up at a screen point (origin bottom-left). The input folds the down
// into the next frame and puts the up off to the frame after, so that frame is the release.
inline void QueueTapAt(engine::Vector2 point, int finger = 0) {
  const float fromTop = static_cast<float>(engine::Screen::height()) - point.y;
  engine::Input::QueueFingerDown(finger, point.x, fromTop);
  engine::Input::QueueFingerUp(finger, point.x, fromTop);
}

// QueueTapAt over the named sprite. False (and nothing queued) when it cannot be placed.
inline bool QueueTapOn(const std::string& objectName, int finger = 0, const std::string& cameraName = "Camera") {
  const std::optional<engine::Vector2> point = ScreenPointOf(objectName, cameraName);
  if (!point) return false;
  QueueTapAt(*point, finger);
  return true;
}

// QueueTapOn, then two frames through `step` (any callable taking a frame count, e.g. the fixture's
// Step): afterwards the current frame is the one the finger lifted in, so release tests that run
// now (or ran inside that frame's updates) see the tap.
template <class StepFn>
bool TapOn(const std::string& objectName, StepFn&& step, int finger = 0, const std::string& cameraName = "Camera") {
  if (!QueueTapOn(objectName, finger, cameraName)) return false;
  step(2);
  return true;
}

}  // namespace testsupport
