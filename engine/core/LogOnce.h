#pragma once
#include <string>

namespace engine {

// A report that reaches the log the first time only, so a fault met every frame fills no log.
// Held as a member it reports once per object; as a static, once per process, or until Reset.
class LogOnce {
 public:
  constexpr LogOnce() = default;

  void Log(const std::string& text);
  void Warning(const std::string& text);
  void Error(const std::string& text);

  // Lets the next report through again (a new setting that may be wrong in its own way, a test reset).
  void Reset() { logged_ = false; }

 private:
  // True the first time only.
  bool First();

  bool logged_ = false;
};

}  // namespace engine
