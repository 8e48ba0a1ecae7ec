#pragma once
#include <functional>
#include <string>

namespace engine {

// The one way the game speaks to the person who started it, outside the log: a line on standard
// error, "orvane: <text>". Kept for what the player must act on (a folder the game cannot save
// in); diagnostics stay in the log.
class UserMessage {
 public:
  static void Show(const std::string& text);
  // Replaces standard error (tests record the lines instead). Null restores standard error.
  static void SetSink(std::function<void(const std::string&)> sink);
};

}  // namespace engine
