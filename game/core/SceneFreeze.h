#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Behaviour;
class GameObject;
}  // namespace engine

namespace game {

// Stops a running stage under an overlay or a scripted sequence and brings it back exactly:
// every enabled script on an active object is switched off and remembered (the UI toolkit's
// pieces are engine behaviours, not scripts, and keep drawing), the owner's first script and
// each UI root's first scripts are switched on again, and the thaw switches on only what it
// switched off and still exists. The overlays also stop the clock; the stage intro and the boss
// entrance leave it running.
class SceneFreeze {
 public:
  // The owner thaws in its OnDestroy too: a freeze that still holds when its owner goes would
  // leave the stage standing for good.
  SceneFreeze() = default;
  SceneFreeze(const SceneFreeze&) = delete;
  SceneFreeze& operator=(const SceneFreeze&) = delete;

  // The overlays' freeze: time scale saved and set to 0, scripts switched off, then the first
  // script of the owner and of each object named in keepRunning enabled, then each UI root
  // walked. Missing objects are skipped.
  void FreezeScene(engine::GameObject& owner, const std::vector<std::string>& uiRoots,
                   const std::vector<std::string>& keepRunning = {});

  // The first two steps alone: with stopTime the time scale is saved and set to 0; every enabled
  // script on an active object is switched off and remembered. A second call while frozen adds
  // the scripts enabled since (the saved time scale stays the first one).
  void SwitchOffScripts(bool stopTime);
  // Restores the time scale (when this freeze stopped it) and switches on every remembered script
  // that still exists. Harmless when not frozen.
  void Thaw();
  // Keeps a script out of the thaw: it stays as the caller leaves it.
  void Release(const engine::Behaviour* script);

  bool IsFrozen() const { return frozen; }
  // The time scale when the freeze began.
  float GetTimeScale() const { return timeScale; }
  // The scripts the freeze switched off (dead handles for those destroyed since).
  const std::vector<engine::Ref<engine::Behaviour>>& GetSwitchedOff() const { return refActiveMonoScript; }

  // The first script component of an object, or null.
  static engine::Behaviour* FirstScript(const engine::GameObject& object);
  // Switches on the first script of the object, when there is one.
  static void EnableFirstScript(engine::GameObject* object);
  // Switches on the first script of every object under root, the root included, children (in
  // child order, recursively) before their parent. Null root: nothing.
  static void PamePauseOff(engine::GameObject* root);
  // The same for a root found by name, active or not; a missing root is skipped.
  static void PamePauseOff(const std::string& rootName);

 private:
  std::vector<engine::Ref<engine::Behaviour>> refActiveMonoScript;
  float timeScale = 1.0f;
  bool stoppedTime = false;
  bool frozen = false;
};

}  // namespace game
