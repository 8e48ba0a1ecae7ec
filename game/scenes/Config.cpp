/*
 * Opens the settings screen under a fade from black, updates it during play, and steps the return
 * to the title while the screen reports it.
 */
#include "game/scenes/Config.h"

#include "game/core/Fade.h"
#include "game/scenes/MenuReturn.h"
#include "game/screens/pame_config.h"

namespace game {

void Config::Init() {
  Fade::RequestFadeInBlack();
  pame_config::init();
  // Static, so it outlives the scene and must be cleared on each entry.
  seq = 0;
}

void Config::UpdatePlay() {
  pame_config::update();
  if (pame_config::return_title()) MenuReturn::Step(seq);
}

void Config::DrawGUI() {}

}  // namespace game
