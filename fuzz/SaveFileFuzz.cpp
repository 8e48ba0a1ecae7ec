// The save file loader, fed as the game feeds it: the bytes become PlayerData.dat in the data
// folder and the singleton loads them on first use; then every slot is read, as the screens do.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzFiles.h"
#include "game/core/PlayerData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using game::PlayerData;
  fuzz::FuzzFiles::WriteInDataFolder(PlayerData::SAVE_FILE_NAME, data, size);
  PlayerData::Reset();
  PlayerData* save = PlayerData::GetInstance();
  for (int key = 0; key < PlayerData::DATA_KEY::MAX; ++key) save->Get(key);
  for (int key = 0; key < PlayerData::USER_DATA_KEY::MAX; ++key) save->GetUser(key);
  return 0;
}
