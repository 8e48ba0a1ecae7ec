#include "content/Scenes.h"

#include "content/Content.h"
#include "content/Skins.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/Logo.h"
#include "game/screens/Title.h"

namespace content {
namespace {
// Every scene starts with its driver object, which carries the scene component and its skin.
template <class Driver>
void RegisterDriverScene(const char* scene, const char* objectName) {
  engine::SceneManager::RegisterScene(scene, [objectName] {
    engine::GameObject* root = engine::GameObject::Create(objectName);
    auto* driver = root->AddComponent<Driver>();
    driver->customSkin = LoadSkin();
  });
}
}  // namespace

void RegisterScenes() {
  RegisterDriverScene<game::Logo>(kStartScene, "Logo");
  RegisterDriverScene<game::Title>("title", "Title");
  engine::SceneManager::SetStartScene(kStartScene);
}

}  // namespace content
