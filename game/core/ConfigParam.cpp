/*
 * Converts between the saved settings integer and its separate fields by masking bits. FromSlot
 * repairs an out-of-range level as it reads, and ToSlot clamps again because the fields are public
 * and may have been changed since.
 */
#include "game/core/ConfigParam.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "game/core/PlayerData.h"

namespace game {

ConfigParam ConfigParam::FromSlot(int value) {
  ConfigParam config;
  const int level = value & PlayerData::CONFIG_SOUND_LEVEL;
  // Low bits holding 13 give level 10 here, and the flags are unaffected.
  config.sound_level = std::clamp(level, 0, SOUND_LEVEL_MAX);
  if (config.sound_level != level)
    engine::Debug::LogWarning("PlayerData: sound level " + std::to_string(level) +
                              " in the saved settings is outside 0.." + std::to_string(SOUND_LEVEL_MAX) + "; using " +
                              std::to_string(config.sound_level));
  config.virtual_pad = (value & PlayerData::CONFIG_VIRTUAL_PAD_MASK) != 0;
  config.button_display = (value & PlayerData::CONFIG_BUTTON_DISP_MASK) != 0;
  config.button_right = (value & PlayerData::CONFIG_PAD_POSITION_MASK) != 0;
  return config;
}

int ConfigParam::ToSlot() const {
  // Without the clamp a level of 16 would spill into the bits above the level.
  return (virtual_pad ? PlayerData::CONFIG_VIRTUAL_PAD_MASK : 0) |
         (button_display ? PlayerData::CONFIG_BUTTON_DISP_MASK : 0) |
         (button_right ? PlayerData::CONFIG_PAD_POSITION_MASK : 0) | std::clamp(sound_level, 0, SOUND_LEVEL_MAX);
}

}  // namespace game
