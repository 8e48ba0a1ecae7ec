#pragma once
#include <string>

namespace engine {

// The run's settings: service addresses, keys, secrets and page addresses, read from the
// settings file in the data folder at start. A missing key reads as empty; a missing or
// unreadable file leaves every key empty (the game then plays without those services).
// Values are never logged.
class Settings {
 public:
  // The settings file's name inside the data folder.
  static constexpr const char* kFileName = "settings.json";

  // Reads the file at path, replacing what was read before. False (logged, without values)
  // when it is missing or unreadable; every key is then empty.
  static bool Load(const std::string& path);
  // Reads kFileName from the data folder.
  static bool LoadFromDataFolder();

  // The value of key, or empty.
  static std::string Get(const std::string& key);
  // Sets one value in memory (tests).
  static void Set(const std::string& key, const std::string& value);
  // Forgets every value.
  static void Reset();
};

}  // namespace engine
