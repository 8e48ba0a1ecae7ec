/*
 * Keeps a process-wide table from scene name to builder, plus the start scene's name, and passes
 * load requests on to the World. No builder runs here: both loads hand over just the name and a
 * flag that is true for additive.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/World.h"

namespace engine {
namespace {
struct Registry {
  std::map<std::string, SceneManager::Builder> scenes;
  std::string start;
};
Registry& R() {
  static Registry r;
  return r;
}
}  // namespace

void SceneManager::RegisterScene(const std::string& name, Builder builder) { R().scenes[name] = std::move(builder); }
void SceneManager::UnregisterScene(const std::string& name) { R().scenes.erase(name); }
bool SceneManager::HasScene(const std::string& name) { return R().scenes.count(name) > 0; }
// The pointer leads into the table: it survives other registrations, sees a new builder stored
// under the same name, and dangles once that name is unregistered.
const SceneManager::Builder* SceneManager::FindScene(const std::string& name) {
  auto it = R().scenes.find(name);
  return it == R().scenes.end() ? nullptr : &it->second;
}
std::vector<std::string> SceneManager::SceneNames() {
  std::vector<std::string> out;
  for (auto& [name, b] : R().scenes) out.push_back(name);
  return out;
}
void SceneManager::LoadScene(const std::string& name) { World::Get().RequestSceneLoad(name, false); }
void SceneManager::LoadSceneAdditive(const std::string& name) { World::Get().RequestSceneLoad(name, true); }
std::string SceneManager::GetActiveSceneName() { return World::Exists() ? World::Get().ActiveSceneName() : ""; }
// The name is stored unchecked, so it may be set before its scene is registered.
void SceneManager::SetStartScene(const std::string& name) { R().start = name; }
const std::string& SceneManager::StartScene() { return R().start; }

}  // namespace engine
