#include "content/MenuScreenScene.h"

#include "content/AtlasBuilder.h"
#include "content/Layers.h"
#include "content/Palette.h"
#include "content/SkyTextures.h"
#include "content/UiTree.h"
#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/UIPanel.h"

namespace content {
namespace {

// Far below the camera's view of the play field: tap spheres ignore layers.
constexpr float kRootDepth = -100.0f;
// The list first, so the fixed parts draw over it where they meet.
constexpr float kScrollCameraDepth = 1.0f;
constexpr float kCameraDepth = 2.0f;

// Straight down on the play field like every game scene, the sky box behind the screen.
void BuildSkyCamera() {
  engine::RenderSettings::setSkybox(SkyTextures::MakeSkybox());
  engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform().setPosition({0, 30, 0});
  cameraObject->transform().setEulerAngles({90, 0, 0});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->clearFlags = engine::CameraClearFlags::Skybox;
  camera->backgroundColor = Palette::kSpace;
  camera->cullingMask &=
      ~static_cast<uint32_t>(engine::LayerMask::GetMask(Layers::kGui) | engine::LayerMask::GetMask(Layers::kScrollGui));
}

}  // namespace

void MenuScreenScene::StartBuild(const char* atlasPath) { AtlasBuilder::StartPainting(atlasPath, false); }

void MenuScreenScene::FinishBuild(float scrollWindowHeight) {
  BuildSkyCamera();
  engine::GameObject* rootObject = UiTree::BuildRoot("UI Root (2D)", kRootDepth);
  UiTree::BuildAnchoredPanels(UiTree::BuildCamera("Camera", rootObject, Layers::kGui, kCameraDepth));
  engine::GameObject* scrollCamera =
      UiTree::BuildCamera("ScrollCamera", rootObject, Layers::kScrollGui, kScrollCameraDepth);
  auto* scrollPanel = UiTree::BuildChild("ScrollPanel", scrollCamera)->AddComponent<engine::UIPanel>();
  scrollPanel->clipping = true;
  scrollPanel->clipRange = {0, 0, 0, scrollWindowHeight};
  AtlasBuilder::FinishPainting();
}

}  // namespace content
