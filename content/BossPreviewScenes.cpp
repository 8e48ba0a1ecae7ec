#include "content/BossPreviewScenes.h"

#include <string>

#include "content/PlayScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/enemies/bosses/LastBossFormShortcut.h"
#include "game/player/PlayerGun.h"

namespace content {
namespace {
constexpr const char* kStopperPath = "Colony /Stopper";
constexpr int kBossRushStage = 8;

struct FormScene {
  const char* name;
  int stage;
  int form;
};
// The later forms on the extra stages, each in that stage's colours.
constexpr FormScene kFormScenes[] = {{"last_boss_form_2", 10, 2}, {"last_boss_form_3", 11, 3}};

void BuildStageAtItsBoss(int stage) {
  game::GameManager::DebugSetStageNumber(stage);
  BuildPlayScene();
  // Without the stopper the wave scheduler takes the colony's end as come at once. Stage 8's
  // schedule is the bosses from the start and keeps it: over the rush's length the colony would
  // otherwise scroll off and be gone before the stage end could scroll it out.
  if (stage == kBossRushStage) return;
  if (engine::GameObject* stopper = engine::GameObject::Find(kStopperPath)) engine::DestroyImmediate(stopper);
}
}  // namespace

void BossPreviewScenes::Register() {
  for (int stage = 1; stage <= kStageCount; ++stage)
    engine::SceneManager::RegisterScene(kScenePrefix + std::to_string(stage), [stage] { BuildStageAtItsBoss(stage); });
  for (const FormScene& scene : kFormScenes)
    engine::SceneManager::RegisterScene(scene.name, [scene] {
      BuildStageAtItsBoss(scene.stage);
      game::GameManager::DebugSetPlayerMuteki(true);
      engine::GameObject::Create("LastBossFormShortcut")->AddComponent<game::LastBossFormShortcut>()->form = scene.form;
    });
  engine::SceneManager::RegisterScene(kBossRushScene, [] {
    game::GameManager::SetGameLevel(game::GameManager::GAME_LEVEL::VERY_EASY);
    // The main gun alone takes minutes a boss: the ships carry the spread shot, at its level in
    // the save, so that a scripted run meets every boss of the rush in a few thousand frames each.
    game::GameManager::SetWeapon(game::PlayerGun::SUB_WEAPON_TYPE::SPREAD_SHOT);
    BuildStageAtItsBoss(kBossRushStage);
    game::GameManager::DebugSetPlayerMuteki(true);
  });
}

}  // namespace content
