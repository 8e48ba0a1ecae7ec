#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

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
