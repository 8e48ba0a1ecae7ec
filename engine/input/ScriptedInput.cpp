#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <type_traits>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// Whole-token numbers only: "12abc", "-3" for a frame, "nan" or "inf" are errors, not values.
template <class T>
bool ParseNumber(const std::string& token, T& out) {
  const char* end = token.data() + token.size();
  auto [ptr, ec] = std::from_chars(token.data(), end, out);
  if (ec != std::errc() || ptr != end) return false;
  if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
  return true;
}

bool ParseAction(const std::string& token, ScriptedInput::Action& out) {
  if (token == "down")
    out = ScriptedInput::Action::Down;
  else if (token == "move")
    out = ScriptedInput::Action::Move;
  else if (token == "up")
    out = ScriptedInput::Action::Up;
  else
    return false;
  return true;
}

// Empty when the line is good; the reason otherwise.
std::string ParseLine(const std::vector<std::string>& tokens, ScriptedInput::Event& event) {
  if (tokens.size() < 4 || tokens.size() > 5) return "expected <frame> <down|move|up> <x> <y> [finger]";
  if (!ParseNumber(tokens[0], event.frame)) return "bad frame number '" + tokens[0] + "'";
  if (!ParseAction(tokens[1], event.action)) return "unknown action '" + tokens[1] + "'";
  if (!ParseNumber(tokens[2], event.x)) return "bad x '" + tokens[2] + "'";
  if (!ParseNumber(tokens[3], event.y)) return "bad y '" + tokens[3] + "'";
  event.finger = 0;
  if (tokens.size() == 5 && !ParseNumber(tokens[4], event.finger)) return "bad finger '" + tokens[4] + "'";
  return {};
}

}  // namespace

bool ScriptedInput::LoadFile(const std::string& path) {
  events_.clear();
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Debug::LogWarning("ScriptedInput: cannot read '" + path + "'; no scripted input");
    return false;
  }
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) {
    Debug::LogWarning("ScriptedInput: error reading '" + path + "'; no scripted input");
    return false;
  }
  return ParseFrom(text.str(), path);
}

bool ScriptedInput::Parse(const std::string& text) { return ParseFrom(text, "script"); }

bool ScriptedInput::ParseFrom(const std::string& text, const std::string& source) {
  events_.clear();
  bool allGood = true;
  std::istringstream lines(text);
  std::string line;
  int lineNumber = 0;
  while (std::getline(lines, line)) {
    ++lineNumber;
    std::istringstream words(line);
    std::vector<std::string> tokens;
    for (std::string word; words >> word;) tokens.push_back(word);
    if (tokens.empty() || tokens[0][0] == '#') continue;

    Event event;
    std::string error = ParseLine(tokens, event);
    if (!error.empty()) {
      Debug::LogWarning("ScriptedInput: " + source + " line " + std::to_string(lineNumber) + ": " + error +
                        "; line skipped");
      allGood = false;
      continue;
    }
    events_.push_back(event);
  }
  std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) { return a.frame < b.frame; });
  return allGood;
}

void ScriptedInput::FeedFrame(uint64_t frame) const {
  auto first =
      std::lower_bound(events_.begin(), events_.end(), frame, [](const Event& e, uint64_t f) { return e.frame < f; });
  for (auto it = first; it != events_.end() && it->frame == frame; ++it) {
    switch (it->action) {
      case Action::Down:
        Input::QueueFingerDown(it->finger, it->x, it->y);
        break;
      case Action::Move:
        Input::QueueFingerMove(it->finger, it->x, it->y);
        break;
      case Action::Up:
        Input::QueueFingerUp(it->finger, it->x, it->y);
        break;
    }
  }
}

}  // namespace engine
