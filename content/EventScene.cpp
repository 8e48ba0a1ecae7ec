/*
 * Builds the scene an event mission is played in, and registers it together with one small
 * launcher scene per event. A launcher scene holds a single EventLauncher that carries its event's
 * index. The mission scene creates its objects between StartPainting and FinishPainting, and their
 * order matters, because the driver has to wake before the player does.
 */
#include "content/EventScene.h"

#include <string>

#include "content/AtlasBuilder.h"
#include "content/Atlases.h"
#include "content/PlayScene.h"
#include "content/PlayerObject.h"
#include "content/Skins.h"
#include "content/UiRoot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "game/enemies/EventEnemyGenerator.h"
#include "game/events/EventLauncher.h"
#include "game/events/EventMission.h"
#include "game/events/EventTable.h"
#include "game/scenes/Pause.h"

namespace content {

void BuildEventScene() {
  // Every system language other than Japanese counts as English here.
  const bool english = engine::Platform::systemLanguage() != engine::SystemLanguage::Japanese;
  AtlasBuilder::StartPainting(kGameInfoAtlasPath, english);
  engine::GameObject* driverObject = engine::GameObject::Create("EventMission");
  auto* driver = driverObject->AddComponent<game::EventMission>();
  driver->customSkin = LoadSkin();
  driver->pausePrefab = engine::Resources::Load<engine::Prefab>(game::Pause::kTemplatePath);

  BuildStageBackdrop();
  // The mission's lives and limits are in place when the player wakes: its driver wakes first.
  PlayerObject::BuildForEvent();
  // No item generator: a mission's ships are those it gives, and no item may add one.
  engine::GameObject* generator = engine::GameObject::Create(game::EventEnemyGenerator::kObjectName);
  generator->AddComponent<game::EventEnemyGenerator>();

  BuildUiRoot();
  AtlasBuilder::FinishPainting();
}

void RegisterEventScene() {
  engine::SceneManager::RegisterScene(game::EventMission::kSceneName, BuildEventScene);
  for (int event = 0; event < game::EventTable::EVENT_NUM; ++event) {
    // The index is captured by value because the builder runs when its scene is loaded, after this
    // loop has ended: event 3 registers the prefix followed by "3" and sets menuIndex to 3.
    engine::SceneManager::RegisterScene(game::EventLauncher::kScenePrefix + std::to_string(event), [event] {
      engine::GameObject::Create("EventLauncher")->AddComponent<game::EventLauncher>()->menuIndex = event;
    });
  }
}

}  // namespace content
