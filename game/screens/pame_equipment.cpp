#include "game/screens/pame_equipment.h"

#include <algorithm>

#include "game/core/PlayerData.h"

namespace game {

// Until the equipment screen exists the levels are the saved ones, so a save after "equip" writes
// back what it read.
int pame_equipment::get_weapon_level(int type) {
  if (type < 0 || type > 8) return 0;
  PlayerData* data = PlayerData::GetInstance();
  if (!data) return 0;
  return std::clamp(data->Get(PlayerData::DATA_KEY::SUB_LEVEL_0 + type), 0, 5);
}

void pame_equipment::Reset() {}

}  // namespace game
