#include "game/core/Logo.h"

#include "game/core/Fade.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerData.h"

namespace game {

void Logo::Init() {
  Fade::RequestFadeInBlack();
  if (PlayerData* data = PlayerData::GetInstance()) {
    data->Init();
    // Reads the file again: the first-run set-up may just have written it.
    data->Load();
  }
  GameManager::Load();
}

void Logo::UpdatePlay() { StartChangeScene("title"); }

void Logo::DrawGUI() {}

}  // namespace game
