/*
 * Runs the game's frame loop and owns the objects, systems and routines that live in it. Creation
 * hooks run at once, or wait in a list while creation is deferred. Destruction has three stages:
 * marking sets flags, RemoveNow runs the closing hooks and marks things dead, and FlushRemoved
 * frees the memory, so raw pointers held during a pass outlive the hooks that remove their
 * targets. Hooks may create, destroy or deactivate anything, so the code sets its flags before
 * calling them and walks snapshots of Ref, which yield null for dead objects.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// The world constructed last; its destructor clears this only if no later world has taken over.
World* gCurrent = nullptr;

// Every object of a subtree, parents before children, inactive ones included.
void CollectSubtree(GameObject& g, std::vector<GameObject*>& out) {
  out.push_back(&g);
  for (Transform* c : g.transform().children()) CollectSubtree(c->gameObject(), out);
}
}  // namespace

World::World() {
  gCurrent = this;
  Time::Reset();
  Application::ResetQuit();
}

// The order matters: closing hooks run first, while World::Get still answers, then routine frames
// go, then the objects, and the systems last because RemoveNow calls ObjectRemoved on them.
World::~World() {
  for (GameObject* root : RootObjects()) RemoveNow(*root);
  for (auto& r : routines_) {
    r->done = true;
    if (r->handle) {
      auto h = r->handle;
      r->handle = nullptr;
      h.destroy();
    }
  }
  routines_.clear();
  FlushRemoved();
  systems_.clear();
  if (gCurrent == this) gCurrent = nullptr;
}

World& World::Get() {
  assert(gCurrent && "World::Get with no world: check World::Exists where none may be");
  return *gCurrent;
}
bool World::Exists() { return gCurrent != nullptr; }

std::vector<GameObject*> World::RootObjects() const {
  std::vector<GameObject*> out;
  for (GameObject* g : objectOrder_)
    if (g->IsAlive() && !g->transform().parent()) out.push_back(g);
  return out;
}

// ---- creation ----

GameObject* World::NewObject(const std::string& name) {
  auto g = std::unique_ptr<GameObject>(new GameObject(name));
  g->creationIndex_ = nextCreation_++;
  GameObject* raw = g.get();
  owned_.push_back(std::move(g));
  objectOrder_.push_back(raw);
  return raw;
}

// Objects and components draw from one counter, so their creation indices can be compared. On an
// inactive object nothing is run here; ObjectActivated does it later.
void World::ComponentAttached(Component& c) {
  c.creationIndex_ = nextCreation_++;
  if (c.IsBehaviour()) behaviours_.push_back(static_cast<Behaviour*>(&c));
  if (deferDepth_ > 0)
    pendingAwake_.push_back(&c);
  else if (c.gameObject().activeInHierarchy())
    RunAwakeAndEnable(c);
}

// Awake runs once in a component's life, while OnEnable pairs with OnDisable through
// enabledCalled_. Calling this again is harmless, which matters because a component can be listed
// twice in pendingAwake_.
void World::RunAwakeAndEnable(Component& c) {
  if (!c.IsAlive() || c.destroyed_) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  // Awake may have destroyed, deactivated or already enabled the component, so everything is
  // checked again.
  if (!c.IsAlive() || c.destroyed_ || c.enabledCalled_ || !c.gameObject().activeInHierarchy()) return;
  if (c.IsBehaviour() && !static_cast<Behaviour&>(c).enabled()) return;
  c.enabledCalled_ = true;
  c.OnEnable();
}

void World::BeginDeferredCreation() { ++deferDepth_; }

// Calls nest, and only the outermost end runs the hooks. The list is copied and emptied first
// because a hook may begin a deferral of its own and fill it again.
void World::EndDeferredCreation() {
  if (--deferDepth_ > 0) return;
  std::vector<Ref<Component>> pending;
  for (Component* c : pendingAwake_) pending.emplace_back(c);
  pendingAwake_.clear();
  for (auto& r : pending)
    if (Component* c = r.Get())
      if (c->gameObject().activeInHierarchy()) RunAwakeAndEnable(*c);
}

// ---- activation ----

void World::ObjectActivated(GameObject& g) {
  // Collected before any hook runs, since a hook may change the hierarchy being walked.
  std::vector<Ref<Component>> comps;
  g.VisitSubtree(false, [&](const GameObject& o) {
    for (auto& c : o.components()) comps.emplace_back(c.get());
    return true;
  });
  for (auto& r : comps) {
    Component* c = r.Get();
    if (!c) continue;
    if (deferDepth_ > 0)
      pendingAwake_.push_back(c);
    else if (c->gameObject().activeInHierarchy())
      RunAwakeAndEnable(*c);
  }
}

void World::ObjectDeactivated(GameObject& g) {
  // Only the objects that were active before: stop at children switched off themselves.
  std::vector<Ref<Component>> comps;
  std::vector<GameObject*> stack{&g};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    for (auto& c : o->components()) comps.emplace_back(c.get());
    for (Transform* t : o->transform().children())
      if (t->gameObject().activeSelf()) stack.push_back(&t->gameObject());
  }
  for (auto& r : comps) {
    Component* c = r.Get();
    if (!c) continue;
    // Routines are ended, not paused: activating the object again does not bring them back.
    if (c->IsBehaviour()) StopRoutinesOf(static_cast<Behaviour&>(*c));
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
  }
}

void World::BehaviourEnabledChanged(Behaviour& b, bool enabled) {
  // Nothing is lost by returning: RunAwakeAndEnable reads the enabled flag itself when the
  // component wakes or its object is activated.
  if (!b.awoken_ || !b.gameObject().activeInHierarchy()) return;
  if (enabled && !b.enabledCalled_) {
    b.enabledCalled_ = true;
    b.OnEnable();
  } else if (!enabled && b.enabledCalled_) {
    b.enabledCalled_ = false;
    b.OnDisable();
  }
}

// The mark goes on the root because LoadSceneNow tests only roots, so the whole hierarchy survives
// a scene change.
void World::MarkPersistent(GameObject& g) {
  Transform* root = g.transform().root();
  root->gameObject().persistent_ = true;
}

// ---- removal ----

void World::MarkDestroy(GameObject& g, float delaySeconds) {
  if (delaySeconds > 0) {
    delayed_.push_back({&g, g.LifeToken(), Time::time() + delaySeconds});
    return;
  }
  std::vector<GameObject*> subtree;
  CollectSubtree(g, subtree);
  for (GameObject* o : subtree) o->destroyRequested_ = true;
  destroysPending_ = true;
}

// The flag stops Start, Update and OnGUI at once; OnDisable and OnDestroy follow in
// CarryOutDestroys.
void World::MarkDestroy(Component& c) {
  c.destroyed_ = true;
  destroysPending_ = true;
}

// Works in passes over the subtree: flag everything, disable everything, run OnDestroy, then mark
// dead. All OnDisable calls therefore come before the first OnDestroy. The removing_ flag makes a
// nested call from a hook return at once.
void World::RemoveNow(GameObject& g) {
  if (!g.IsAlive() || g.removing_) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(g, subtree);
  for (GameObject* o : subtree) {
    o->removing_ = true;
    o->destroyRequested_ = true;
  }
  g.transform().DetachFromParent();
  for (GameObject* o : subtree)
    for (auto& c : o->components()) {
      if (c->IsBehaviour()) StopRoutinesOf(static_cast<Behaviour&>(*c));
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
    }
  // Indexed, with the size read again each time, because OnDestroy may add a component and move
  // the array. Components that never woke get no OnDestroy.
  for (GameObject* o : subtree)
    for (size_t i = 0; i < o->components().size(); ++i) {
      Component* c = o->components()[i].get();
      if (c->awoken_ && c->IsAlive()) {
        c->awoken_ = false;
        c->OnDestroy();
      }
    }
  // Children before parents, and systems hear of an object while it is still alive.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    for (auto& s : systems_) s->ObjectRemoved(**it);
    for (auto& c : (*it)->components()) {
      c->destroyed_ = true;
      c->MarkDead();
    }
    (*it)->MarkDead();
  }
  needsFlush_ = true;
}

// The component stays in its object's list, dead, until FlushRemoved takes it out.
void World::RemoveNow(Component& c) {
  if (!c.IsAlive()) return;
  c.destroyed_ = true;
  if (c.IsBehaviour()) StopRoutinesOf(static_cast<Behaviour&>(c));
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.OnDisable();
  }
  if (c.awoken_) {
    c.awoken_ = false;
    c.OnDestroy();
  }
  c.MarkDead();
  needsFlush_ = true;
}

void World::CarryOutDestroys() {
  const float now = Time::time();
  for (size_t i = 0; i < delayed_.size();) {
    auto& d = delayed_[i];
    // The token reads false once the target has died by other means; the pointer must not be used
    // then. After an erase the next entry sits at i, so i does not advance.
    if (!*d.life) {
      delayed_.erase(delayed_.begin() + static_cast<long>(i));
    } else if (d.at <= now) {
      Object* target = d.target;
      delayed_.erase(delayed_.begin() + static_cast<long>(i));
      if (auto* g = dynamic_cast<GameObject*>(target)) MarkDestroy(*g, 0);
    } else {
      ++i;
    }
  }
  // OnDestroy may destroy more; a bounded number of rounds keeps a runaway chain from hanging.
  for (int round = 0; destroysPending_ && round < 64; ++round) {
    // Cleared before the hooks run, so a destroy they request sets it again and gets another
    // round. If 64 rounds are not enough, it stays set and the rest waits for the next frame.
    destroysPending_ = false;
    std::vector<Ref<GameObject>> roots;
    std::vector<Ref<Component>> comps;
    for (GameObject* g : objectOrder_) {
      if (!g->IsAlive()) continue;
      Transform* p = g->transform().parent();
      // Only the topmost marked object is collected. With A marked and its child B marked too, A
      // alone is listed and RemoveNow takes B with it.
      if (g->destroyRequested_ && (!p || !p->gameObject().destroyRequested_))
        roots.emplace_back(g);
      else if (!g->destroyRequested_)
        for (auto& c : g->components())
          if (c->destroyed_ && c->IsAlive()) comps.emplace_back(c.get());
    }
    for (auto& r : roots)
      if (GameObject* g = r.Get()) RemoveNow(*g);
    for (auto& r : comps)
      if (Component* c = r.Get()) RemoveNow(*c);
  }
}

// Behaviours are filtered first, while dead ones can still be asked whether they live. The lists
// are rebuilt before the dead objects are freed, so destructors run against lists without them.
void World::FlushRemoved() {
  if (!needsFlush_) return;
  needsFlush_ = false;
  behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(), [](Behaviour* b) { return !b->IsAlive(); }),
                    behaviours_.end());
  std::vector<std::unique_ptr<GameObject>> dead;
  std::vector<std::unique_ptr<GameObject>> live;
  live.reserve(owned_.size());
  for (auto& g : owned_) {
    if (!g->IsAlive()) {
      dead.push_back(std::move(g));
      continue;
    }
    auto& comps = g->components_;
    for (auto& c : comps)
      if (!c->IsAlive()) deadComponents_.push_back(std::move(c));
    comps.erase(std::remove(comps.begin(), comps.end(), nullptr), comps.end());
    live.push_back(std::move(g));
  }
  owned_ = std::move(live);
  objectOrder_.clear();
  for (auto& g : owned_) objectOrder_.push_back(g.get());
  deadComponents_.clear();
  dead.clear();
}

// ---- routines ----

RoutineHandle World::StartRoutine(Behaviour& owner, Routine routine) {
  auto s = routine.TakeState();
  if (!s) return {};
  if (!owner.IsAlive() || !owner.gameObject().activeInHierarchy()) {
    Debug::LogWarning("routine not started: \"" + owner.name() + "\" is inactive");
    s->done = true;
    return RoutineHandle(s);
  }
  s->owner = &owner;
  s->order = routineOrder_++;
  routines_.push_back(s);
  ResumeNow(*s);
  return RoutineHandle(s);
}

void World::ResumeNow(RoutineState& s) {
  if (!s.handle || s.done) return;
  // Cleared so that an old condition cannot hold back the next wait; the routine sets a new one if
  // it needs it.
  s.ready = nullptr;
  s.running = true;
  s.handle.resume();
  s.running = false;
  // A stop requested from inside the routine is carried out here, once it has suspended.
  if (s.killed || s.done) {
    s.done = true;
    auto h = s.handle;
    s.handle = nullptr;
    h.destroy();
  }
}

void World::StopRoutine(const RoutineHandle& handle) {
  const auto& s = handle.state();
  if (!s || s->done) return;
  // A coroutine frame must not be destroyed while it is executing, so a running routine is only
  // flagged and ResumeNow destroys it.
  if (s->running) {
    s->killed = true;
    return;
  }
  s->done = true;
  if (s->handle) {
    auto h = s->handle;
    s->handle = nullptr;
    h.destroy();
  }
}

void World::StopRoutinesOf(const Behaviour& owner) {
  for (size_t i = 0; i < routines_.size(); ++i) {
    // A copy of the shared pointer keeps the state alive while its frame is destroyed. Finished
    // entries stay listed until RunRoutines erases them.
    auto s = routines_[i];
    if (s->owner == &owner && !s->done) StopRoutine(RoutineHandle(s));
  }
}

void World::RunRoutines() {
  // Routines started during the pass lie beyond n and have already had their first run.
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    auto s = routines_[i];
    // A routine whose waitFrame is 10 is skipped in frame 10 and may go on in frame 11.
    if (s->done || s->waitFrame >= static_cast<int64_t>(frame_)) continue;
    if (s->ready && !s->ready()) continue;
    ResumeNow(*s);
  }
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](const std::shared_ptr<RoutineState>& s) { return s->done; }),
                  routines_.end());
}

// ---- the frame ----

template <class F>
void World::ForEachBehaviour(F&& f) {
  std::vector<Ref<Behaviour>> order;
  order.reserve(behaviours_.size());
  for (Behaviour* b : behaviours_)
    if (b->IsAlive() && b->gameObject().IsPersistent()) order.emplace_back(b);
  for (Behaviour* b : behaviours_)
    if (b->IsAlive() && !b->gameObject().IsPersistent()) order.emplace_back(b);
  for (auto& r : order)
    if (Behaviour* b = r.Get()) f(*b);
}

// A behaviour created during Update in frame 5 gets Start in frame 6, just before its first
// Update.
void World::RunStarts() {
  ForEachBehaviour([](Behaviour& b) {
    if (!b.started_ && b.awoken_ && !b.destroyed_ && b.isActiveAndEnabled()) {
      b.started_ = true;
      b.Start();
    }
  });
}

void World::RunUpdates(bool late) {
  ForEachBehaviour([late](Behaviour& b) {
    if (!b.started_ || b.destroyed_ || !b.isActiveAndEnabled()) return;
    if (late)
      b.LateUpdate();
    else
      b.Update();
  });
}

void World::RunGuiPass() {
  for (auto& s : systems_) s->BeginGui();
  inGui_ = true;
  ForEachBehaviour([this](Behaviour& b) {
    // started_ is not tested, so a behaviour created this frame can draw its GUI before its Start.
    if (!b.awoken_ || b.destroyed_ || !b.isActiveAndEnabled()) return;
    for (auto& s : systems_) s->BeforeGuiCall();
    b.OnGUI();
  });
  inGui_ = false;
  for (auto& s : systems_) s->EndGui();
}

void World::Step() {
  inStep_ = true;
  for (auto& s : systems_) s->PlatformEvents();
  for (auto& s : systems_) s->InputSnapshot();
  // A time scale of zero stops physics only; updates, routines and Animate still run.
  if (Time::timeScale() > 0)
    for (auto& s : systems_) s->Physics();
  RunStarts();
  RunUpdates(false);
  RunRoutines();
  for (auto& s : systems_) s->Animate();
  RunUpdates(true);
  // Before Render, so objects destroyed during this frame's updates are not drawn.
  CarryOutDestroys();
  FlushRemoved();
  for (auto& s : systems_) s->Render();
  RunGuiPass();
  inStep_ = false;  // a scene loaded now is built between frames
  LoadPendingScene();
  // Frees what was removed during the GUI pass or the scene build.
  FlushRemoved();
  Time::AdvanceFrame();
  ++frame_;
}

// ---- app events ----

void World::SendApplicationPause(bool paused) {
  ForEachBehaviour([paused](Behaviour& b) {
    if (b.gameObject().activeInHierarchy()) b.OnApplicationPause(paused);
  });
}
void World::SendApplicationFocus(bool focused) {
  ForEachBehaviour([focused](Behaviour& b) {
    if (b.gameObject().activeInHierarchy()) b.OnApplicationFocus(focused);
  });
}
void World::SendApplicationQuit() {
  ForEachBehaviour([](Behaviour& b) {
    if (b.gameObject().activeInHierarchy()) b.OnApplicationQuit();
  });
}

// ---- scenes ----

void World::RequestSceneLoad(const std::string& name, bool additive) {
  pendingScene_ = name;
  pendingAdditive_ = additive;
  hasPendingScene_ = true;
}

void World::LoadPendingScene() {
  if (!hasPendingScene_) return;
  // Cleared before building, so a request made during the build is kept for the next frame.
  hasPendingScene_ = false;
  LoadSceneNow(pendingScene_, pendingAdditive_);
}

void World::LoadSceneNow(const std::string& name, bool additive) {
  const SceneManager::Builder* build = SceneManager::FindScene(name);
  // Checked before anything is removed: an unknown name leaves the current scene untouched.
  if (!build) {
    Debug::LogError("scene not found: " + name);
    return;
  }
  if (!additive) {
    // RemoveNow frees no memory, so the remaining pointers in this list stay valid until the
    // flush.
    for (GameObject* root : RootObjects())
      if (!root->persistent_) RemoveNow(*root);
    FlushRemoved();
    activeScene_ = name;
  }
  Debug::Log("scene: " + name);
  BeginDeferredCreation();
  (*build)();
  EndDeferredCreation();
  for (auto& s : systems_) s->SceneLoaded(name);
}

}  // namespace engine
