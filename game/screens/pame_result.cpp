#include "game/screens/pame_result.h"

namespace game {

void pame_result::init(bool flg) {
  game_clear_flg = flg;
  exit_flg = false;
  update_count = 0;
}

void pame_result::update() {
  if (exit_flg) return;
  if (++update_count >= EXIT_UPDATES) exit_flg = true;
}

bool pame_result::exit_result() { return exit_flg; }

void pame_result::Reset() {
  game_clear_flg = false;
  exit_flg = false;
  update_count = 0;
}

}  // namespace game
