#include "content/MenuScenes.h"

#include "content/AtlasBuilder.h"
#include "content/Atlases.h"
#include "content/Skins.h"
#include "content/TitleScene.h"
#include "content/UiRoot.h"
#include "content/UiTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UIPanel.h"
#include "game/scenes/Credit.h"
#include "game/scenes/Tutorial.h"
#include "game/screens/pame_credit.h"

namespace content {
namespace {

// Behind the toolkit's panels, so the title and the back button draw over the roll.
constexpr int kScrollPanelDepth = -4;
// The roll's window before the screen sets its own.
constexpr float kScrollWindowHeight = 650.0f;

template <class Driver>
void BuildDriver(const char* objectName) {
  engine::GameObject* driverObject = engine::GameObject::Create(objectName);
  driverObject->AddComponent<Driver>()->customSkin = LoadSkin();
}

void BuildCreditScene() {
  AtlasBuilder::StartPainting(kCreditAtlasPath, false);
  BuildDriver<game::Credit>("Credit");
  TitleScene::BuildBackdrop();
  BuildUiRoot();
  engine::GameObject* camera = engine::GameObject::Find("Camera");
  auto* scrollPanel = UiTree::BuildChild(game::pame_credit::SCROLL_PANEL_NAME, camera)->AddComponent<engine::UIPanel>();
  scrollPanel->depth = kScrollPanelDepth;
  scrollPanel->clipping = true;
  scrollPanel->clipRange = {0, 0, 0, kScrollWindowHeight};
  AtlasBuilder::FinishPainting();
}

void BuildTutorialScene() {
  // The atlas and the three page spreads paint side by side.
  const bool english = engine::Platform::systemLanguage() != engine::SystemLanguage::Japanese;
  AtlasBuilder::StartPainting(kTutorialAtlasPath, false);
  for (int n = 1; n <= 3; ++n) AtlasBuilder::StartPainting("material/Tutorial_mat_0" + std::to_string(n), english);
  BuildDriver<game::Tutorial>("Tutorial");
  TitleScene::BuildBackdrop();
  BuildUiRoot();
  AtlasBuilder::FinishPainting();
}

}  // namespace

void MenuScenes::Register() {
  engine::SceneManager::RegisterScene("credit", BuildCreditScene);
  engine::SceneManager::RegisterScene("tutorial", BuildTutorialScene);
}

}  // namespace content
