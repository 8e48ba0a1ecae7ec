#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class Behaviour;

// The engine's world: every live object in creation order, the frame loop and routines.
// Constructing a World makes it the current one; tests make one per test.
//
// One frame, in order: platform events and input; physics (time scale > 0); Start; Update
// (persistent objects first, then creation order); routines; clip players; LateUpdate; destroys;
// render and the GUI pass; a pending scene load.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Get();
  static bool Exists();

  // Systems run in the order added. The world owns them.
  template <class T>
  T* AddSystem(std::unique_ptr<T> system) {
    T* raw = system.get();
    systems_.push_back(std::move(system));
    return raw;
  }
  template <class T>
  T* GetSystem() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  // Runs one frame.
  void Step();
  uint64_t frameIndex() const { return frame_; }
  // The frame a wait begun now belongs to: this frame inside Step, the previous one between frames.
  int64_t CurrentFrameForWaits() const { return static_cast<int64_t>(frame_) - (inStep_ ? 0 : 1); }
  bool InGuiPass() const { return inGui_; }

  // Live objects in creation order (those marked for removal included until removed).
  const std::vector<GameObject*>& Objects() const { return objectOrder_; }
  std::vector<GameObject*> RootObjects() const;

  // App events from the platform: delivered to every behaviour on an active object.
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  void SendApplicationQuit();

  // Scene loading (see SceneManager): carried out at the end of the frame.
  void RequestSceneLoad(const std::string& name, bool additive);
  // Builds a scene at once (start-up and tests).
  void LoadSceneNow(const std::string& name, bool additive = false);
  const std::string& ActiveSceneName() const { return activeScene_; }

  // While deferred, components added get their creation hooks only at the end (Instantiate and
  // scene building create a whole hierarchy first).
  void BeginDeferredCreation();
  void EndDeferredCreation();

  // --- used by GameObject, Component and Behaviour ---
  GameObject* NewObject(const std::string& name);
  void ComponentAttached(Component& c);
  void ObjectActivated(GameObject& g);
  void ObjectDeactivated(GameObject& g);
  void BehaviourEnabledChanged(Behaviour& b, bool enabled);
  void MarkDestroy(GameObject& g, float delaySeconds);
  void MarkDestroy(Component& c);
  void RemoveNow(GameObject& g);
  void RemoveNow(Component& c);
  void MarkPersistent(GameObject& g);
  RoutineHandle StartRoutine(Behaviour& owner, Routine routine);
  void StopRoutine(const RoutineHandle& h);
  void StopRoutinesOf(const Behaviour& owner);
  void ResumeNow(RoutineState& s);

 private:
  void RunAwakeAndEnable(Component& c);
  void RunStarts();
  void RunUpdates(bool late);
  void RunRoutines();
  void CarryOutDestroys();
  void RunGuiPass();
  void LoadPendingScene();
  void CollectBehaviours(std::vector<Behaviour*>& out) const;
  void FlushRemoved();
  template <class F>
  void ForEachBehaviour(F&& f);  // persistent objects first, then creation order; a snapshot

  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::vector<std::unique_ptr<GameObject>> owned_;
  std::vector<GameObject*> objectOrder_;
  std::vector<Behaviour*> behaviours_;  // creation order
  std::vector<std::unique_ptr<Component>> deadComponents_;
  bool needsFlush_ = false;
  std::vector<Component*> pendingAwake_;
  int deferDepth_ = 0;
  struct DelayedDestroy {
    Object* target;
    std::shared_ptr<bool> life;
    float at;
  };
  std::vector<DelayedDestroy> delayed_;
  std::vector<std::shared_ptr<RoutineState>> routines_;
  uint64_t routineOrder_ = 0;
  uint64_t frame_ = 0;
  uint64_t nextCreation_ = 1;
  bool inGui_ = false;
  bool inStep_ = false;
  bool destroysPending_ = false;
  std::string activeScene_;
  std::string pendingScene_;
  bool pendingAdditive_ = false;
  bool hasPendingScene_ = false;
};

// Finds the first component of type T on an active object, in creation order.
template <class T>
T* FindObjectOfType() {
  for (GameObject* g : World::Get().Objects())
    if (g->activeInHierarchy() && !g->IsDestroyRequested())
      if (T* t = g->GetComponent<T>()) return t;
  return nullptr;
}
// Every component of type T on active objects, in creation order.
template <class T>
std::vector<T*> FindObjectsOfType() {
  std::vector<T*> out;
  for (GameObject* g : World::Get().Objects())
    if (g->activeInHierarchy() && !g->IsDestroyRequested())
      for (T* t : g->GetComponents<T>()) out.push_back(t);
  return out;
}

}  // namespace engine
