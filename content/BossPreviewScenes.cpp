#include "content/BossPreviewScenes.h"

#include <string>

#include "content/PlayScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"

namespace content {
namespace {
constexpr const char* kStopperPath = "Colony /Stopper";
constexpr int kBossRushStage = 8;

void BuildStageAtItsBoss(int stage) {
  game::GameManager::DebugSetStageNumber(stage);
  BuildPlayScene();
  // Without the stopper the wave scheduler takes the colony's end as come at once.
  if (engine::GameObject* stopper = engine::GameObject::Find(kStopperPath)) engine::DestroyImmediate(stopper);
}
}  // namespace

void BossPreviewScenes::Register() {
  for (int stage = 1; stage <= kStageCount; ++stage)
    engine::SceneManager::RegisterScene(kScenePrefix + std::to_string(stage), [stage] { BuildStageAtItsBoss(stage); });
  engine::SceneManager::RegisterScene(kBossRushScene, [] {
    BuildStageAtItsBoss(kBossRushStage);
    game::GameManager::DebugSetPlayerMuteki(true);
  });
}

}  // namespace content
