#include "game/screens/pame_equipment.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/core/PlayerData.h"

namespace game {

void pame_equipment::init() {
  equip_menu = false;
  return_title_flg = false;
  update_count = 0;
}

void pame_equipment::update() {
  if (equip_menu) return;
  if (++update_count >= EXIT_UPDATES) equip_menu = true;
}

bool pame_equipment::is_active() { return equip_menu; }

bool pame_equipment::get_return_title() { return return_title_flg; }

// Until the list exists the choice is the weapon in use (none counts as id 0).
int pame_equipment::get_weapon() { return std::clamp(GameManager::GetWeapon() - 1, 0, 8); }

// Until the equipment screen exists the levels are the saved ones, so a save after "equip" writes
// back what it read.
int pame_equipment::get_weapon_level(int type) {
  if (type < 0 || type > 8) return 0;
  PlayerData* data = PlayerData::GetInstance();
  if (!data) return 0;
  return std::clamp(data->Get(PlayerData::DATA_KEY::SUB_LEVEL_0 + type), 0, 5);
}

int pame_equipment::get_weapon_listnumber() { return 0; }
bool pame_equipment::get_weapon_levelup() { return false; }
int pame_equipment::change_weapon_index(int) { return 0; }
void pame_equipment::check_weapon_open() {}

void pame_equipment::Reset() {
  equip_menu = false;
  return_title_flg = false;
  update_count = 0;
}

}  // namespace game
