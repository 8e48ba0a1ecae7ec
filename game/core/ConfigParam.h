#pragma once

namespace game {

// The settings word of the save (slot CONFIG_PARAM), unpacked: the sound level in bits 0..3, the
// virtual pad, the HUD buttons shown and the HUD buttons on the right. Every reader of the slot
// goes through FromSlot, so a damaged save whose four level bits hold 11..15 plays at full level
// and is written back clamped at the next save of the settings.
struct ConfigParam {
  static constexpr int SOUND_LEVEL_MAX = 10;

  int sound_level = 5;
  bool virtual_pad = false;
  bool button_display = true;
  bool button_right = false;

  // A level outside 0..10 is logged and clamped; bits above the four flags are dropped.
  static ConfigParam FromSlot(int value);
  int ToSlot() const;
};

}  // namespace game
