/*
 * Keeps preferences as one JSON object in memory, read from the data folder at the first access
 * and written back only by Save. Every getter and setter goes through Values(), which does that
 * loading. Changes not saved are lost on Reset, after which the next access reads the file again.
 */
#include "engine/platform/PlayerPrefs.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/platform/BinaryStream.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

constexpr const char* kPrefsFile = "prefs.json";

struct PrefsState {
  bool loaded = false;
  nlohmann::json values = nlohmann::json::object();
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

std::string PrefsPath() {
  const std::string folder = Platform::DataFolder();
  return folder.empty() ? std::string() : folder + "/" + kPrefsFile;
}

// Returns the live object, loading it first if needed. After a failed load it is an empty object,
// so callers can index it in every case.
nlohmann::json& Values() {
  PrefsState& s = State();
  if (s.loaded) return s.values;
  // Set before reading, so a missing or broken file is tried and reported once instead of at every
  // access.
  s.loaded = true;
  s.values = nlohmann::json::object();
  const std::string path = PrefsPath();
  std::string text;
  if (path.empty()) return s.values;  // no folder; already logged
  if (!ReadWholeFile(path, text)) {
    if (Platform::FileExists(path)) Debug::LogError("prefs: cannot read " + path + "; starting with empty preferences");
    return s.values;
  }
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_object()) {
    s.values = std::move(parsed);
  } else {
    Debug::LogError("prefs: " + path + " is not a valid preference file; starting with empty preferences");
  }
  return s.values;
}

// The pointer leads into the live store, so use it before the next change to the store or Reset.
const nlohmann::json* Find(const std::string& key) {
  const nlohmann::json& values = Values();
  auto it = values.find(key);
  return it == values.end() ? nullptr : &*it;
}

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) { Values()[key] = value; }

int PlayerPrefs::GetInt(const std::string& key, int fallback) {
  const nlohmann::json* value = Find(key);
  if (!value) return fallback;
  // A hand-edited file may hold anything; only whole numbers that fit are ints.
  if (value->is_number_integer()) {
    // The parser holds whole numbers without a minus sign as unsigned. Checking those separately
    // keeps huge values from turning negative in int64_t: 3000000000 gives the fallback, as it
    // exceeds INT_MAX.
    if (value->is_number_unsigned()) {
      const auto u = value->get<uint64_t>();
      return u <= static_cast<uint64_t>(INT_MAX) ? static_cast<int>(u) : fallback;
    }
    const auto i = value->get<int64_t>();
    return i >= INT_MIN && i <= INT_MAX ? static_cast<int>(i) : fallback;
  }
  return fallback;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Values()[key] = value; }

std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
  const nlohmann::json* value = Find(key);
  return value && value->is_string() ? value->get<std::string>() : fallback;
}

bool PlayerPrefs::HasKey(const std::string& key) { return Find(key) != nullptr; }

void PlayerPrefs::DeleteKey(const std::string& key) { Values().erase(key); }

void PlayerPrefs::DeleteAll() { Values() = nlohmann::json::object(); }

void PlayerPrefs::Save() {
  // Loading first keeps a Save with no changes from wiping the file.
  const std::string text = Values().dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  const std::string path = PrefsPath();
  if (path.empty()) {
    Debug::LogError("prefs: not saved, no data folder");
    return;
  }
  std::string error;
  if (!Platform::WriteFileAtomic(path, text + "\n", error)) Debug::LogError("prefs: not saved: " + error);
}

void PlayerPrefs::Reset() {
  PrefsState& s = State();
  s.loaded = false;
  s.values = nlohmann::json::object();
}

}  // namespace engine
