/*
 * Keeps one process-wide table of factories, keyed by type and then by path, along with the object
 * each factory has made. The header's templates erase their type to shared_ptr<void> on the way
 * in; since the type is part of the key, the cast back on load matches what was registered.
 */
#include "engine/core/Resources.h"

#include <map>
#include <set>

#include "engine/core/Debug.h"

namespace engine {
namespace {
struct Entry {
  std::function<std::shared_ptr<void>()> factory;
  std::shared_ptr<void> loaded;
};
struct Store {
  std::map<std::type_index, std::map<std::string, Entry>> byType;
  std::set<std::pair<std::type_index, std::string>> reportedMissing;
};
Store& S() {
  static Store s;
  return s;
}
}  // namespace

void Resources::RegisterErased(std::type_index type, const std::string& path, Factory factory) {
  Entry& e = S().byType[type][path];
  e.factory = std::move(factory);
  // A path registered again must not keep serving the object its old factory made; existing
  // holders keep theirs.
  e.loaded.reset();
}

std::shared_ptr<void> Resources::LoadErased(std::type_index type, const std::string& path) {
  auto& table = S().byType[type];
  auto it = table.find(path);
  if (it == table.end()) {
    // Logged once per path, so a missing resource in a per-frame path does not flood the log.
    if (S().reportedMissing.insert({type, path}).second) Debug::LogError("resource not found: " + path);
    return nullptr;
  }
  // A factory that returns null leaves nothing cached, so the next load calls it again.
  if (!it->second.loaded) it->second.loaded = it->second.factory();
  return it->second.loaded;
}

bool Resources::HasErased(std::type_index type, const std::string& path) {
  auto t = S().byType.find(type);
  return t != S().byType.end() && t->second.count(path) > 0;
}

std::vector<std::string> Resources::PathsErased(std::type_index type) {
  std::vector<std::string> out;
  auto t = S().byType.find(type);
  if (t != S().byType.end())
    for (auto& [path, e] : t->second) out.push_back(path);
  return out;
}

void Resources::ClearCache() {
  for (auto& [type, table] : S().byType)
    for (auto& [path, e] : table) e.loaded.reset();
  // Forgetting the reports lets a path that is still missing log once more.
  S().reportedMissing.clear();
}

}  // namespace engine
