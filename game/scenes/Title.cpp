#include "game/scenes/Title.h"

namespace game {

void Title::DrawGUI() {
  BaseScene::DrawGUI();
  DrawSceneName();
}

}  // namespace game
