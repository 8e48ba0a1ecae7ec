/*
 * Holds the run's settings as a map of text keys to text values, filled from a JSON file.
 * LoadFromDataFolder finds the folder and passes the path to Load, which empties the map before
 * reading, so values given through Set do not survive a load. Get then reads from memory alone.
 */
#include "engine/platform/Settings.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {
std::map<std::string, std::string>& Values() {
  static std::map<std::string, std::string> values;
  return values;
}

// Says what went wrong with the file, never what it holds.
bool Refuse(const std::string& path, const std::string& why) {
  Debug::LogWarning("Settings: " + path + " " + why + "; the online services are off");
  return false;
}
}  // namespace

bool Settings::Load(const std::string& path) {
  // Comes first so that each failure below leaves the map empty instead of holding values from an
  // earlier file.
  Reset();
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    if (Platform::FileExists(path)) return Refuse(path, "cannot be read");
    // A fresh install has none: the game plays offline, which is no fault.
    Debug::Log("Settings: no " + path + "; the online services are off");
    return false;
  }
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) return Refuse(path, "cannot be read");
  const nlohmann::json settings = nlohmann::json::parse(text.str(), nullptr, false);
  // Unparsable text gives a discarded value instead of an exception, and that is no object either.
  if (!settings.is_object()) return Refuse(path, "is not a JSON object");
  for (const auto& [key, value] : settings.items()) {
    if (value.is_string())
      Values()[key] = value.get<std::string>();
    else
      Debug::LogWarning("Settings: \"" + key + "\" in " + path + " is not a text; ignored");
  }
  return true;
}

bool Settings::LoadFromDataFolder() {
  const std::string folder = Platform::DataFolder();
  if (folder.empty()) {
    // Load is not reached on this path, so the old values are cleared here.
    Reset();
    Debug::LogWarning("Settings: no data folder (" + Platform::DataFolderError() + "); the online services are off");
    return false;
  }
  return Load(folder + "/" + kFileName);
}

std::string Settings::Get(const std::string& key) {
  auto it = Values().find(key);
  return it == Values().end() ? std::string() : it->second;
}

void Settings::Set(const std::string& key, const std::string& value) { Values()[key] = value; }

void Settings::Reset() { Values().clear(); }

}  // namespace engine
