#include "content/PlayScene.h"

#include "content/AtlasBuilder.h"
#include "content/Atlases.h"
#include "content/ColonyBuilder.h"
#include "content/ColonyMaterials.h"
#include "content/ColonyModels.h"
#include "content/ColonyTextures.h"
#include "content/EquipUi.h"
#include "content/Items.h"
#include "content/PlayCamera.h"
#include "content/PlayerObject.h"
#include "content/SceneLight.h"
#include "content/Skins.h"
#include "content/SkyTextures.h"
#include "content/UiRoot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSettings.h"
#include "game/enemies/EnemyGenerator.h"
#include "game/scenes/Pause.h"
#include "game/scenes/Play.h"
#include "game/scenes/PlayStartSequence.h"

namespace content {
namespace {
constexpr const char* kSceneName = "play";

void RegisterIntroTemplate() {
  engine::Resources::Register<engine::Prefab>(game::PlayStartSequence::kTemplateName, [] {
    return std::make_shared<engine::Prefab>(game::PlayStartSequence::kTemplateName, [](engine::GameObject& root) {
      root.AddComponent<game::PlayStartSequence>();
    });
  });
}

}  // namespace

void BuildStageBackdrop() {
  PlayCamera::Build();
  BuildDirectionalLight();
  // The intro flies against the sky box; the stage set-up picks its picture.
  engine::RenderSettings::setSkybox(SkyTextures::MakeSkybox());
  ColonyBuilder::BuildBackPlane();
  ColonyBuilder::BuildStageColony();
}

void BuildPlayScene() {
  // The HUD's atlas takes as long to paint as the rest of the stage takes to build: both at once.
  // Only the picture in the player's language: the HUD swaps the English one in before the
  // Japanese one is ever drawn.
  const bool english = engine::Platform::systemLanguage() != engine::SystemLanguage::Japanese;
  AtlasBuilder::StartPainting(kGameInfoAtlasPath, english);
  engine::GameObject* driverObject = engine::GameObject::Create("Play");
  auto* driver = driverObject->AddComponent<game::Play>();
  driver->customSkin = LoadSkin();
  driver->playStartPrefab = engine::Resources::Load<engine::Prefab>(game::PlayStartSequence::kTemplateName);
  driver->pausePrefab = engine::Resources::Load<engine::Prefab>(game::Pause::kTemplatePath);

  BuildStageBackdrop();

  PlayerObject::Build();

  Items::BuildGenerator();
  engine::GameObject* generator = engine::GameObject::Create("EnemyGenerator");
  // The intro switches the waves on when it ends; the schedule is built then.
  generator->SetActive(false);
  generator->AddComponent<game::EnemyGenerator>();

  BuildUiRoot();
  // The result and equipment screens draw over the frozen stage on their own tree.
  BuildEquipUi();
  AtlasBuilder::FinishPainting();
}

void RegisterPlayContent() {
  ColonyTextures::Register();
  ColonyMaterials::Register();
  ColonyModels::Register();
  SkyTextures::Register();
  PlayCamera::Register();
  RegisterIntroTemplate();
  ColonyBuilder::RegisterMiniColony();
  // The pause overlay's template belongs to the stage flow; registered here unless it already is.
  if (!engine::Resources::Has<engine::Prefab>(game::Pause::kTemplatePath)) game::Pause::RegisterTemplate();
  engine::SceneManager::RegisterScene(kSceneName, BuildPlayScene);
}

}  // namespace content
