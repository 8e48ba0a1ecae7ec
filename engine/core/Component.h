#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Value.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

// Something attached to a GameObject. Hooks are called by the engine (see World for the order).
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& name() const;
  bool CompareTag(const std::string& tag) const;

  // Creation hook: runs once, when the object is first active (synchronously in Instantiate,
  // AddComponent or SetActive(true)).
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  // Trigger contacts, delivered like messages: to every component of an active object, enabled
  // or not.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  // A particle touched: on the hit object (other = the emitter's object) and on the emitter's.
  virtual void OnParticleCollision(GameObject& /*other*/) {}

  // Calls the handler of that name on every component of this object (see GameObject).
  void SendMessage(const std::string& message, const Value& arg = {});

  // The handlers this component answers to; registered in the constructor with On().
  using Handler = std::function<void(const Value&)>;
  const Handler* FindHandler(const std::string& message) const;

  // True for behaviours: components that can be switched on and off and get per-frame calls.
  virtual bool IsBehaviour() const { return false; }
  // Components with an enabled flag (behaviours, renderers, colliders) answer true and let the
  // flag be read and set through these, so a whole hierarchy can be switched off and restored.
  virtual bool HasEnabledFlag() const { return false; }
  virtual bool GetEnabledFlag() const { return true; }
  virtual void SetEnabledFlag(bool /*on*/) {}
  uint64_t creationIndex() const { return creationIndex_; }
  // Human-readable type name used in logs and for find-by-type diagnostics.
  std::string TypeName() const;

 protected:
  void On(const std::string& message, Handler handler);
  template <class C>
  void On(const std::string& message, void (C::*fn)()) {
    On(message, [this, fn](const Value&) { (static_cast<C*>(this)->*fn)(); });
  }
  template <class C>
  void On(const std::string& message, void (C::*fn)(const Value&)) {
    On(message, [this, fn](const Value& v) { (static_cast<C*>(this)->*fn)(v); });
  }
  template <class C>
  void On(const std::string& message, void (C::*fn)(bool)) {
    On(message, [this, fn](const Value& v) { (static_cast<C*>(this)->*fn)(v.AsBool()); });
  }
  template <class C>
  void On(const std::string& message, void (C::*fn)(int)) {
    On(message, [this, fn](const Value& v) { (static_cast<C*>(this)->*fn)(v.AsInt()); });
  }
  template <class C>
  void On(const std::string& message, void (C::*fn)(float)) {
    On(message, [this, fn](const Value& v) { (static_cast<C*>(this)->*fn)(v.AsFloat()); });
  }
  template <class C>
  void On(const std::string& message, void (C::*fn)(std::string)) {
    On(message, [this, fn](const Value& v) { (static_cast<C*>(this)->*fn)(v.AsString()); });
  }
  template <class C>
  void On(const std::string& message, void (C::*fn)(const std::string&)) {
    On(message, [this, fn](const Value& v) { (static_cast<C*>(this)->*fn)(v.AsString()); });
  }

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  uint64_t creationIndex_ = 0;
  bool awoken_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered and OnDisable not yet
  bool destroyed_ = false;
  std::unordered_map<std::string, Handler> handlers_;
};

// A component with an enabled flag, per-frame hooks and routines.
class Behaviour : public Component {
 public:
  bool IsBehaviour() const final { return true; }
  bool HasEnabledFlag() const override { return true; }
  bool GetEnabledFlag() const override { return enabled_; }
  void SetEnabledFlag(bool on) override { setEnabled(on); }
  // True for the game's own behaviours ("scripts"); the engine's behaviours (clip players, audio
  // sources) answer false, so a scene freeze that switches off every script leaves them running.
  virtual bool IsScript() const { return true; }

  bool enabled() const { return enabled_; }
  // Disabling stops Update, LateUpdate and OnGUI, nothing else; routines go on.
  void setEnabled(bool on);
  // Enabled and on an active object.
  bool isActiveAndEnabled() const;

  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnGUI() {}

  // Runs the routine synchronously up to its first wait; it then resumes in the routine phase.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

 private:
  friend class World;
  bool enabled_ = true;
  bool started_ = false;
};

}  // namespace engine
