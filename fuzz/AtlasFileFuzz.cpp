// The atlas data reader: the bytes become an .atlas file (raw-string marks and all, as the files
// in content/atlas/ are kept) and are read; then its sprites are looked up by name, as the UI does.
#include <cstddef>
#include <cstdint>

#include "content/AtlasData.h"
#include "fuzz/FuzzFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::FuzzFiles::Write("fuzz.atlas", data, size);
  const content::AtlasData atlas = content::AtlasData::Load(path);
  // Lookups are linear: a bounded number keeps a series of a thousand sprites fast.
  constexpr std::size_t kMaxLookups = 64;
  for (std::size_t i = 0; i < atlas.sprites.size() && i < kMaxLookups; ++i) {
    atlas.Find(atlas.sprites[i].name);
    atlas.sprites[i].DiffersByLanguage();
  }
  return 0;
}
