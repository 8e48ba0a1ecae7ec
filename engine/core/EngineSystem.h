#pragma once
#include <string>

namespace engine {

class GameObject;

// A backend or subsystem plugged into the frame loop. Each hook runs at its place in the frame.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void PlatformEvents() {}  // 1. window and app events
  virtual void InputSnapshot() {}   // 1. the frame's input snapshot
  virtual void Physics() {}         // 2. when the time scale is above 0
  virtual void Animate() {}         // 6. clip players
  virtual void Render() {}          // 9. 3D cameras by depth, then UI cameras
  virtual void BeginGui() {}        // 9. before the GUI pass
  virtual void BeforeGuiCall() {}   // 9. before each behaviour's OnGUI (tint reset)
  virtual void EndGui() {}          // 9. after the GUI pass: draw it and present
  virtual void SceneLoaded(const std::string& /*name*/) {}
  virtual void ObjectRemoved(GameObject& /*object*/) {}
};

}  // namespace engine
