/*
 * Draws the base scene's GUI first, then the scene name.
 */
#include "game/screens/Title.h"

namespace game {

void Title::DrawGUI() {
  BaseScene::DrawGUI();
  DrawSceneName();
}

}  // namespace game
