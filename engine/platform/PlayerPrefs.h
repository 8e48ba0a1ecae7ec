#pragma once
#include <string>

namespace engine {

// A small key-value store kept as a file in the data folder ("prefs.json").
class PlayerPrefs {
 public:
  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int fallback = 0);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& fallback = {});
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes the store to disk atomically.
  static void Save();
  // Forgets what is in memory (tests, a new data folder).
  static void Reset();
};

}  // namespace engine
