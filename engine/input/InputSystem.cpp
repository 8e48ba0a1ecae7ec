/*
 * Forwards the snapshot phase to the static Input, keeping no state here.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/Input.h"

namespace engine {

void InputSystem::InputSnapshot() { Input::NewFrame(); }

}  // namespace engine
