#pragma once
#include "engine/core/Component.h"

namespace game {

// The pause overlay's component. The menu and the scene freeze are completed later; for now the
// overlay only exists while the stage is paused.
class Pause : public engine::Behaviour {
 public:
  // The template the stage scene sets as its pause overlay.
  static constexpr const char* kTemplatePath = "Prefab/Pause";
  // Registers the template: one object named "Pause" carrying this component.
  static void RegisterTemplate();
};

}  // namespace game
