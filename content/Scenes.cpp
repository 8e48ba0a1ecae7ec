#include "content/Scenes.h"

#include <algorithm>

#include "content/AtlasBuilder.h"
#include "content/Atlases.h"
#include "content/Content.h"
#include "content/DevAidScene.h"
#include "content/Layers.h"
#include "content/MenuScenes.h"
#include "content/MenuScreenScene.h"
#include "content/Skins.h"
#include "content/TitleScene.h"
#include "content/UiTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "game/scenes/Config.h"
#include "game/scenes/GameCenter.h"
#include "game/scenes/Logo.h"
#include "game/scenes/Status.h"
#include "game/screens/pame_config.h"
#include "game/screens/pame_status.h"

namespace content {
namespace {
// The logo's tree counts in screen pixels (the logo screen scales its panel by the screen's
// height itself): a root that follows the screen, a UI camera and the centre panel.
constexpr int kLogoMaximumHeight = 8192;
void BuildLogoUi() {
  AtlasBuilder::StartPainting(kLogoAtlasPath, false);
  engine::GameObject* rootObject = engine::GameObject::Create("UI Root (2D)");
  rootObject->layer = std::max(engine::LayerMask::NameToLayer(Layers::kGui), 0);
  rootObject->transform().setPosition({0, -100, 0});
  auto* root = rootObject->AddComponent<engine::UIRoot>();
  root->automatic = true;
  root->maximumHeight = kLogoMaximumHeight;
  engine::GameObject* camera = UiTree::BuildCamera("Camera", rootObject, Layers::kGui, 1);
  UiTree::BuildChild("Panel", camera)->AddComponent<engine::UIPanel>();
  AtlasBuilder::FinishPainting();
}

// Every scene starts with its driver object, which carries the scene component and its skin.
template <class Driver>
void RegisterDriverScene(const char* scene, const char* objectName, void (*buildRest)() = nullptr) {
  engine::SceneManager::RegisterScene(scene, [objectName, buildRest] {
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
    if (buildRest) buildRest();
  });
}
}  // namespace

void RegisterScenes() {
  RegisterDriverScene<game::Logo>(kStartScene, "Logo", BuildLogoUi);
  TitleScene::Register();
  MenuScenes::Register();
  DevAidScene::Register();
  RegisterDriverScene<game::GameCenter>(DevAidScene::kSceneName, "GameCenter", DevAidScene::BuildAids);
  MenuScreenScene::Register<game::Config>("config", "Config", kConfigAtlasPath,
                                          game::pame_config::SCROLL_WINDOW_RECT_HEIGHT);
  MenuScreenScene::Register<game::Status>("status", "Status", kStatusAtlasPath,
                                          game::pame_status::SCROLL_WINDOW_RECT_HEIGHT);
  engine::SceneManager::SetStartScene(kStartScene);
}

}  // namespace content
