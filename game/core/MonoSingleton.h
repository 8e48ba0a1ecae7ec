#pragma once
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

namespace game {

// Base of managers that must exist once: `instance()` finds or creates the single T on demand.
// A manager lives as long as the scene that holds its object (it is not kept across loads).
// T derives from MonoSingleton<T>. A T that overrides Awake must call MonoSingleton<T>::Awake.
template <class T>
class MonoSingleton : public engine::Behaviour {
 public:
  // The registered instance: the first T found among the scene's objects, else a new one on an
  // object named "Temp Instance of <T>". Null only when no world exists to hold it.
  static T* instance() {
    if (m_Instance) return m_Instance.Get();
    if (!engine::World::Exists()) {
      engine::Debug::LogError("Problem during the creation of " + TypeName());
      return nullptr;
    }
    T* found = engine::FindObjectOfType<T>();
    if (!found) {
      engine::Debug::LogWarning("No instance of " + TypeName() + ", a temporary one is created.");
      engine::GameObject* holder = engine::GameObject::Create("Temp Instance of " + TypeName());
      found = holder ? holder->AddComponent<T>() : nullptr;
      if (!found) {
        engine::Debug::LogError("Problem during the creation of " + TypeName());
        return nullptr;
      }
    }
    // A new T has usually registered itself in its Awake already; Register runs Init only once.
    Register(found);
    return m_Instance.Get();
  }

  // Set-up hook of the concrete manager; runs once per registered instance.
  virtual void Init() {}

  // Destroys the registered instance; a later instance() finds or creates a new one.
  virtual void DeleteInstance() {
    if (T* current = m_Instance.Get()) engine::Destroy(current);
    m_Instance.Reset();
    engine::Resources::UnloadUnusedAssets();
  }

  // The first T created while none is registered becomes the instance.
  void Awake() override {
    if (!m_Instance) Register(static_cast<T*>(this));
  }

  void OnApplicationQuit() override { m_Instance.Reset(); }

  // Forgets the registered instance (tests, a new world).
  static void Reset() { m_Instance.Reset(); }

  static std::string TypeName() { return engine::TypeName(typeid(T)); }

 protected:
  inline static engine::Ref<T> m_Instance;

 private:
  static void Register(T* candidate) {
    m_Instance = engine::Ref<T>(candidate);
    MonoSingleton& base = *candidate;
    if (!base.initDone_) {
      base.initDone_ = true;
      candidate->Init();
    }
  }

  bool initDone_ = false;
};

}  // namespace game
