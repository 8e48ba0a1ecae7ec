#include "content/EventSelectScene.h"

#include "content/AtlasBuilder.h"
#include "content/Atlases.h"
#include "content/Layers.h"
#include "content/Palette.h"
#include "content/Skins.h"
#include "content/SkyTextures.h"
#include "content/TopDownCamera.h"
#include "content/UiTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/UIPanel.h"
#include "game/scenes/EventSelect.h"
#include "game/screens/pame_events.h"

namespace content {
namespace {

constexpr const char* kSceneName = "eventselect";
// As in every game scene: the camera looks straight down from here (the play-field edges are
// measured from it); the UI tree lies far below.
constexpr float kCameraHeight = 30.0f;
constexpr float kRootDepth = -100.0f;
// The list first, so the fixed parts and the window (on "Camera") draw over it.
constexpr float kScrollCameraDepth = 1.0f;
constexpr float kCameraDepth = 2.0f;

void BuildCamera() {
  engine::Camera* camera = BuildTopDownCamera(kCameraHeight);
  camera->clearFlags = engine::CameraClearFlags::Skybox;
  camera->backgroundColor = Palette::kSpace;
}

}  // namespace

void EventSelectScene::BuildUi() {
  using game::pame_events;
  engine::GameObject* rootObject = UiTree::BuildRoot("UI Root (2D)", kRootDepth);
  UiTree::BuildAnchoredPanels(UiTree::BuildCamera(pame_events::CAMERA_NAME, rootObject, Layers::kGui, kCameraDepth));
  // Both cameras sit at the same place under the root, so a screen point maps onto the same
  // world point through either.
  engine::GameObject* scrollCamera =
      UiTree::BuildCamera(pame_events::SCROLL_CAMERA_NAME, rootObject, Layers::kScrollGui, kScrollCameraDepth);
  auto* list = UiTree::BuildChild(pame_events::SCROLL_PANEL_NAME, scrollCamera)->AddComponent<engine::UIPanel>();
  list->clipping = true;
  list->clipRange = {0, 0, 0, pame_events::SCROLL_WINDOW_RECT_HEIGHT};
}

void EventSelectScene::Build() {
  AtlasBuilder::StartPainting(kEventAtlasPath, engine::Platform::systemLanguage() != engine::SystemLanguage::Japanese);
  BuildCamera();
  engine::RenderSettings::setSkybox(SkyTextures::MakeSkybox());
  BuildUi();
  AtlasBuilder::FinishPainting();
  // Last: the driver's set-up finds everything above.
  engine::GameObject* driverObject = engine::GameObject::Create("EventSelect");
  driverObject->AddComponent<game::EventSelect>()->customSkin = LoadSkin();
}

void EventSelectScene::Register() { engine::SceneManager::RegisterScene(kSceneName, Build); }

}  // namespace content
