/*
 * Edits the save through the PlayerData singleton, writes it out, then drops the instance. With no
 * slots given it returns before touching the save.
 */
#include "app/SavePreset.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/platform/Platform.h"
#include "game/core/PlayerData.h"

namespace app {

void PresetSave(const std::vector<SaveSlot>& slots) {
  if (slots.empty()) return;
  game::PlayerData* data = game::PlayerData::GetInstance();
  const std::string folder = data->GetPath();
  // First-run values go in before the presets, so a preset slot overrides its default and isn't
  // overwritten by it.
  if (!folder.empty() && !engine::Platform::FileExists(folder + game::PlayerData::SAVE_FILE_NAME)) {
    const game::PlayerData::Slots firstRun = game::PlayerData::FirstRunSlots();
    for (int key = 0; key < game::PlayerData::DATA_KEY::MAX; ++key) data->Set(key, firstRun[key]);
  }
  for (const SaveSlot& slot : slots) {
    data->Set(slot.key, slot.value);
    engine::Debug::Log("save slot " + std::to_string(slot.key) + " preset to " + std::to_string(slot.value));
  }
  data->Save();
  // The start scene reads the file afresh, as on any start.
  game::PlayerData::Reset();
}

}  // namespace app
