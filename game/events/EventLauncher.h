#pragma once

#include "engine/core/Component.h"

namespace game {

// Chooses an event mission and goes straight to the scene "event", as the select screen would
// (at the event difficulty last chosen). Carried by the scenes "event_0" .. "event_9", so that
// a scripted run can start a mission without taps on the select screen.
class EventLauncher : public engine::Behaviour {
 public:
  static constexpr const char* kScenePrefix = "event_";

  void Start() override;

  int menuIndex = 0;
};

}  // namespace game
