#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

// A template object: a name and the code that fills a new object with its components and
// children. Instantiate names the clone after the template plus "(Clone)" before any hook runs.
class Prefab {
 public:
  Prefab(std::string name, std::function<void(GameObject&)> build) : name_(std::move(name)), build_(std::move(build)) {}
  const std::string& name() const { return name_; }
  void Build(GameObject& root) const { build_(root); }

 private:
  std::string name_;
  std::function<void(GameObject&)> build_;
};

GameObject* Instantiate(const Prefab& prefab);
GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation);
GameObject* Instantiate(const Prefab& prefab, Transform* parent);
inline GameObject* Instantiate(const std::shared_ptr<Prefab>& p) { return p ? Instantiate(*p) : nullptr; }
inline GameObject* Instantiate(const std::shared_ptr<Prefab>& p, Vector3 pos, Quaternion rot) {
  return p ? Instantiate(*p, pos, rot) : nullptr;
}

// Resources by path and type: templates, textures, materials, meshes, atlases, clips, sounds.
// Each is made by its factory on first load and shared from then on, for the whole process.
// A path with no resource of the type logs once and loads empty.
class Resources {
 public:
  template <class T>
  static void Register(const std::string& path, std::function<std::shared_ptr<T>()> factory) {
    RegisterErased(typeid(T), path, [f = std::move(factory)]() { return std::shared_ptr<void>(f()); });
  }
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
  }
  template <class T>
  static bool Has(const std::string& path) {
    return HasErased(typeid(T), path);
  }
  // Every registered path of a type (for the test that walks every name).
  template <class T>
  static std::vector<std::string> Paths() {
    return PathsErased(typeid(T));
  }
  // Drops the shared copies so the next load makes fresh ones (tests).
  static void ClearCache();
  // Frees nothing in this engine; kept for the game's explicit reclaim points.
  static void UnloadUnusedAssets() {}

 private:
  using Factory = std::function<std::shared_ptr<void>()>;
  static void RegisterErased(std::type_index type, const std::string& path, Factory factory);
  static std::shared_ptr<void> LoadErased(std::type_index type, const std::string& path);
  static bool HasErased(std::type_index type, const std::string& path);
  static std::vector<std::string> PathsErased(std::type_index type);
};

}  // namespace engine
