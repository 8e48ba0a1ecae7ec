#include "engine/platform/Settings.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, std::string>& Values() {
  static std::map<std::string, std::string> values;
  return values;
}
}  // namespace

bool Settings::Load(const std::string&) { return false; }

bool Settings::LoadFromDataFolder() { return false; }

std::string Settings::Get(const std::string& key) {
  auto it = Values().find(key);
  return it == Values().end() ? std::string() : it->second;
}

void Settings::Set(const std::string& key, const std::string& value) { Values()[key] = value; }

void Settings::Reset() { Values().clear(); }

}  // namespace engine
