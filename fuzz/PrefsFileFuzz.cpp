// The preference store's loader: the bytes become prefs.json in the data folder, the store is
// forgotten, and the first lookup reads the file; then the game's kinds of lookup run on it.
#include <cstddef>
#include <cstdint>

#include "engine/platform/PlayerPrefs.h"
#include "fuzz/FuzzFiles.h"

namespace {

// Keys the game keeps in the store, plus one that is never there.
constexpr const char* kKeys[] = {"HI_SCORE", "CONFIG_PARAM", "USER_NAME", "TIME_DATA", "", "absent"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using engine::PlayerPrefs;
  fuzz::FuzzFiles::WriteInDataFolder("prefs.json", data, size);
  PlayerPrefs::Reset();
  for (const char* key : kKeys) {
    PlayerPrefs::HasKey(key);
    PlayerPrefs::GetInt(key, -1);
    PlayerPrefs::GetString(key, "fallback");
  }
  PlayerPrefs::SetInt("HI_SCORE", 1);
  PlayerPrefs::DeleteKey("USER_NAME");
  return 0;
}
