#include "game/scenes/Logo.h"

#include "game/core/Fade.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerData.h"
#include "game/screens/pame_logo.h"

namespace game {

void Logo::Init() {
  Fade::RequestFadeInBlack();
  // The studio's logo shows through the fade while the save loads.
  pame_logo::init();
  if (PlayerData* data = PlayerData::GetInstance()) {
    data->Init();
    // Reads the file again: the first-run set-up may just have written it.
    data->Load();
  }
  GameManager::Load();
}

std::string Logo::firstScene = "title";

void Logo::UpdatePlay() { StartChangeScene(firstScene); }

void Logo::SetFirstScene(const std::string& scene) { firstScene = scene.empty() ? "title" : scene; }
const std::string& Logo::GetFirstScene() { return firstScene; }
void Logo::Reset() { firstScene = "title"; }

void Logo::DrawGUI() {}

}  // namespace game
