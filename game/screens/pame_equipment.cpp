#include "game/screens/pame_equipment.h"

namespace game {

int pame_equipment::get_weapon_level(int /*type*/) { return 0; }

void pame_equipment::Reset() {}

}  // namespace game
