#include "content/MenuScenes.h"

#include "content/AtlasBuilder.h"
#include "content/Atlases.h"
#include "content/MenuScreenScene.h"
#include "content/Skins.h"
#include "content/TitleScene.h"
#include "content/UiRoot.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "game/scenes/Credit.h"
#include "game/scenes/Tutorial.h"
#include "game/screens/pame_credit.h"

namespace content {
namespace {

void BuildTutorialScene() {
  // The atlas and the three page spreads paint side by side.
  const bool english = engine::Platform::systemLanguage() != engine::SystemLanguage::Japanese;
  AtlasBuilder::StartPainting(kTutorialAtlasPath, false);
  for (int n = 1; n <= 3; ++n) AtlasBuilder::StartPainting("material/Tutorial_mat_0" + std::to_string(n), english);
  engine::GameObject::Create("Tutorial")->AddComponent<game::Tutorial>()->customSkin = LoadSkin();
  TitleScene::BuildBackdrop();
  BuildUiRoot();
  AtlasBuilder::FinishPainting();
}

}  // namespace

void MenuScenes::Register() {
  // The credits roll is a list like the records': its pictures on "ScrollPanel" under
  // "ScrollCamera".
  MenuScreenScene::Register<game::Credit>("credit", "Credit", kCreditAtlasPath, game::pame_credit::kScrollWindowHeight);
  engine::SceneManager::RegisterScene("tutorial", BuildTutorialScene);
}

}  // namespace content
