/*
 * Passes one report on to Debug and drops the rest; all levels share one flag, so a logged warning
 * silences a later error.
 */
#include "engine/core/LogOnce.h"

#include "engine/core/Debug.h"

namespace engine {

bool LogOnce::First() {
  if (logged_) return false;
  logged_ = true;
  return true;
}

void LogOnce::Log(const std::string& text) {
  if (First()) Debug::Log(text);
}

void LogOnce::Warning(const std::string& text) {
  if (First()) Debug::LogWarning(text);
}

void LogOnce::Error(const std::string& text) {
  if (First()) Debug::LogError(text);
}

}  // namespace engine
