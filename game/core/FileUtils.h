#pragma once
#include <string>

namespace game {

// The app's storage folders, as canonical paths; empty when a folder cannot be found.
// Only the internal one is used: the save file sits in its parent, the data folder.
class FileUtils {
 public:
  static std::string GetSaveInternalPath();
  static std::string GetSaveExternalPath();
  static std::string GetCachePath();
  static std::string GetCacheExternalPath();

  // The data folder itself.
  static std::string GetDataFolder();
  // The files folder inside the data folder.
  static std::string GetInternalStorage();
  // No removable storage on the desktop: always empty.
  static std::string GetExternalStorage();
  // "cache" inside the data folder.
  static std::string GetInternalStorageCache();
  static std::string GetExternalStorageCache();

  // Nothing is kept between calls; here for the test fixture's reset of every static class.
  static void Reset() {}
};

}  // namespace game
