#pragma once
#include "engine/core/Component.h"

namespace game {

// The continue prompt's component, made when every ship is lost. The prompt and the scene freeze
// are completed later; for now the overlay only exists.
class Continue : public engine::Behaviour {
 public:
  // The resource template the stage makes the prompt from.
  static constexpr const char* kTemplatePath = "Continue";
  static void RegisterTemplate();
};

}  // namespace game
