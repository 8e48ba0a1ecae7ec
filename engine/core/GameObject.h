#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Value.h"

namespace engine {

class Prefab;

// A scene object: name, one tag, one layer, an active flag, a Transform and ordered components.
// Objects are owned by the World; create them with GameObject::Create or Instantiate.
class GameObject : public Object {
 public:
  ~GameObject() override;

  // Creates an active object in the current scene (at the world root).
  static GameObject* Create(const std::string& name);

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  // Activating runs pending creation hooks and OnEnable; deactivating calls OnDisable and ends
  // the routines of the subtree.
  void SetActive(bool active);
  bool CompareTag(const std::string& t) const { return tag == t; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Depth-first, this object first. Inactive children only when includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitSubtree(includeInactive, [&](const GameObject& g) {
      if (!found) found = g.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitSubtree(includeInactive, [&](const GameObject& g) {
      for (T* t : g.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (auto* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the named handler on every component of this object, enabled or not, in component
  // order. Inactive objects receive nothing. No receiver: nothing happens.
  void SendMessage(const std::string& message, const Value& arg = {});
  // The same on this object and every active descendant.
  void BroadcastMessage(const std::string& message, const Value& arg = {});

  // Active objects only; the first in creation order wins. A name with '/' is a path from a
  // root object through its children, inactive ones included.
  static GameObject* Find(const std::string& nameOrPath);
  static GameObject* FindWithTag(const std::string& tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
  // Active or not, the first in creation order.
  static GameObject* FindIncludingInactive(const std::string& name);

  bool IsDestroyRequested() const { return destroyRequested_; }
  bool IsPersistent() const;
  uint64_t creationIndex() const { return creationIndex_; }

  // Visits this object and its descendants depth-first until the visitor returns false.
  template <class F>
  bool VisitSubtree(bool includeInactive, F&& visit) const {
    if (!includeInactive && !activeInHierarchy()) return true;
    if (!visit(*this)) return false;
    for (Transform* c : transform_.children())
      if (!c->gameObject().VisitSubtree(includeInactive, visit)) return false;
    return true;
  }

 private:
  friend class World;
  friend class Component;
  explicit GameObject(std::string n);
  void Attach(std::unique_ptr<Component> c);

  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool destroyRequested_ = false;
  bool persistent_ = false;
  bool removing_ = false;
  uint64_t creationIndex_ = 0;
};

// Removal: marked now, carried out at the end of the update phases (OnDisable, OnDestroy,
// children with it). Safe inside any callback.
void Destroy(GameObject* object, float delaySeconds = 0.0f);
void Destroy(Component* component);
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
// Keeps the root object of this object across scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
