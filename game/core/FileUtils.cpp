/*
 * Turns the platform's data and files folders into canonical paths and answers with an empty
 * string where there is no folder to give. The save and cache getters just forward to the storage
 * getters, so a change of place belongs in those.
 */
#include "game/core/FileUtils.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/platform/Platform.h"

namespace game {

namespace {

// weakly_canonical also accepts a path whose last parts do not exist yet. If it fails, the path
// comes back unresolved rather than empty, so callers still have a folder to work with.
std::string Canonical(const std::string& path) {
  if (path.empty()) return {};
  std::error_code error;
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
  if (error) {
    engine::Debug::LogWarning("FileUtils: cannot resolve " + path + ": " + error.message());
    return path;
  }
  return canonical.string();
}

}  // namespace

std::string FileUtils::GetSaveInternalPath() { return GetInternalStorage(); }
std::string FileUtils::GetSaveExternalPath() { return GetExternalStorage(); }
std::string FileUtils::GetCachePath() { return GetInternalStorageCache(); }
std::string FileUtils::GetCacheExternalPath() { return GetExternalStorageCache(); }

std::string FileUtils::GetDataFolder() { return Canonical(engine::Platform::DataFolder()); }

std::string FileUtils::GetInternalStorage() { return Canonical(engine::Platform::FilesFolder()); }

std::string FileUtils::GetExternalStorage() { return {}; }

std::string FileUtils::GetInternalStorageCache() {
  const std::string data = engine::Platform::DataFolder();
  if (data.empty()) return {};
  const std::filesystem::path cache = std::filesystem::path(data) / "cache";
  std::error_code error;
  // An existing folder is no error here, so repeated calls are fine. On failure the result is
  // empty, since there is no cache folder to use.
  std::filesystem::create_directories(cache, error);
  if (error) {
    engine::Debug::LogWarning("FileUtils: cannot make " + cache.string() + ": " + error.message());
    return {};
  }
  return Canonical(cache.string());
}

std::string FileUtils::GetExternalStorageCache() { return {}; }

}  // namespace game
