#pragma once
#include "engine/core/EngineSystem.h"

namespace engine {

// Folds the queued input events into the frame's snapshot at its place in the frame.
class InputSystem : public EngineSystem {
 public:
  void InputSnapshot() override;
};

}  // namespace engine
