#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// One int slot of the save, set before a run starts (--save-slot SLOT=VALUE).
struct SaveSlot {
  int key = 0;
  int value = 0;
  bool operator==(const SaveSlot&) const = default;
};

// What the command line asks of a run.
struct AppOptions {
  bool headless = false;   // no window, null renderer and audio
  bool offscreen = false;  // the real renderer without a window
  std::optional<uint64_t> frames;
  std::optional<uint64_t> seed;
  std::string dataDir;
  std::vector<std::string> inputFiles;  // played together as one script
  std::vector<SaveSlot> saveSlots;      // written into the save before the start scene loads it
  std::string screenshotFile;
  std::string scene;  // the scene to go to once the start scene has loaded the save
  // "ja" or "en": the language the screens take instead of the system's (pictures of both).
  std::string language;
  bool log = false;
  bool overdraw = false;  // a debug view: how many times each pixel is shaded
  bool help = false;

  // Headless and offscreen runs advance every clock exactly 1/60 s per frame.
  bool FixedClock() const { return headless || offscreen; }
};

// Parses argv; false with a message in error on a bad or unknown flag, or an empty value.
bool ParseAppOptions(int argc, const char* const* argv, AppOptions& out, std::string& error);
const char* AppUsage();

}  // namespace app
