#pragma once
#include <utility>

#include "engine/core/EngineSystem.h"
#include "engine/input/ScriptedInput.h"

namespace engine {

// Plays a touch script into the frame loop: each frame's events are queued in the platform
// events phase, so the InputSystem folds them into that same frame's snapshot.
class ScriptedInputSystem : public EngineSystem {
 public:
  ScriptedInputSystem() = default;
  explicit ScriptedInputSystem(ScriptedInput script) : script_(std::move(script)) {}

  ScriptedInput& script() { return script_; }
  void PlatformEvents() override;

 private:
  ScriptedInput script_;
};

}  // namespace engine
