#include "content/Scenes.h"

#include "content/Atlases.h"
#include "content/Content.h"
#include "content/MenuScreenScene.h"
#include "content/Skins.h"
#include "content/TitleScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/scenes/Config.h"
#include "game/scenes/Logo.h"
#include "game/scenes/Status.h"
#include "game/screens/pame_config.h"
#include "game/screens/pame_status.h"

namespace content {
namespace {
// Every scene starts with its driver object, which carries the scene component and its skin.
template <class Driver>
void RegisterDriverScene(const char* scene, const char* objectName) {
  engine::SceneManager::RegisterScene(scene, [objectName] {
    engine::GameObject* root = engine::GameObject::Create(objectName);
    auto* driver = root->AddComponent<Driver>();
    driver->customSkin = LoadSkin();
    // Every game scene has a main camera looking straight down on the play field, which the
    // play-field edges are measured from; these screens draw nothing in 3D, so it clears to black.
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().setPosition({0, 30, 0});
    cameraObject->transform().setEulerAngles({90, 0, 0});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color::Black();
  });
}
}  // namespace

void RegisterScenes() {
  RegisterDriverScene<game::Logo>(kStartScene, "Logo");
  TitleScene::Register();
  MenuScreenScene::Register<game::Config>("config", "Config", kConfigAtlasPath,
                                          game::pame_config::SCROLL_WINDOW_RECT_HEIGHT);
  MenuScreenScene::Register<game::Status>("status", "Status", kStatusAtlasPath,
                                          game::pame_status::SCROLL_WINDOW_RECT_HEIGHT);
  engine::SceneManager::SetStartScene(kStartScene);
}

}  // namespace content
