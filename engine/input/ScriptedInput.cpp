/*
 * Turns touch-script text into a frame-ordered event list and replays it into Input one frame at a
 * time. A load clears the old script, appends its sources line by line and then sorts once; the
 * sort has to come last because FeedFrame finds its events by binary search. A bad line or
 * unreadable file does not stop a load: it is logged, recorded as a problem and makes the result
 * false. Playback keeps no cursor, so a frame can be fed again or out of order.
 */
#include "engine/input/ScriptedInput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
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
  // A number too large for T sets ec, so finger 3000000000 is rejected rather than wrapped.
  // from_chars takes no leading plus sign either, so "+5" fails.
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
  // Fields are filled from left to right, so a failure can leave the event half set; the caller
  // must drop it whenever a reason comes back.
  if (tokens.size() < 4 || tokens.size() > 5) return "expected <frame> <down|move|up> <x> <y> [finger]";
  if (!ParseNumber(tokens[0], event.frame)) return "bad frame number '" + tokens[0] + "'";
  if (!ParseAction(tokens[1], event.action)) return "unknown action '" + tokens[1] + "'";
  if (!ParseNumber(tokens[2], event.x)) return "bad x '" + tokens[2] + "'";
  if (!ParseNumber(tokens[3], event.y)) return "bad y '" + tokens[3] + "'";
  event.finger = 0;
  if (tokens.size() == 5 && !ParseNumber(tokens[4], event.finger)) return "bad finger '" + tokens[4] + "'";
  return {};
}

// Closes the descriptor on every return path of ReadRegularFile. Copying is deleted because two
// owners would close the same number twice.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Empty when the whole file is in text; the reason otherwise. The open does not wait for the
// writer of a pipe (O_NONBLOCK), and only a regular file is read, never more than maxBytes.
std::string ReadRegularFile(const std::string& path, uint64_t maxBytes, std::string& text) {
  const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
  FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) return std::strerror(errno);
  struct stat info {};
  // Asks about the open descriptor, not the path, so the file that is checked is the one read even
  // if the path is replaced meanwhile.
  if (fstat(file.get(), &info) != 0) return std::strerror(errno);
  if (!S_ISREG(info.st_mode)) return "not a regular file";
  if (static_cast<uint64_t>(info.st_size) > maxBytes) return tooLarge;

  text.clear();
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t n = read(file.get(), buffer, sizeof buffer);
    // A signal interrupted the read before any byte arrived, so nothing is lost by trying again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::strerror(errno);
    if (n == 0) return {};
    text.append(buffer, static_cast<size_t>(n));
    if (text.size() > maxBytes) return tooLarge;  // it grew after the check
  }
}

}  // namespace

bool ScriptedInput::LoadFile(const std::string& path) { return LoadFiles({path}); }

bool ScriptedInput::LoadFiles(const std::vector<std::string>& paths) {
  Clear();
  bool allGood = true;
  // AppendFile stands first so that it runs for every file; with allGood first, && would skip all
  // files after a failure.
  for (const std::string& path : paths) allGood = AppendFile(path) && allGood;
  SortByFrame();
  return allGood;
}

bool ScriptedInput::AppendFile(const std::string& path) {
  std::string text;
  const std::string reason = ReadRegularFile(path, kMaxFileBytes, text);
  if (!reason.empty()) {
    Debug::LogWarning("ScriptedInput: " + path + ": " + reason + "; no scripted input from it");
    Problem(path + ": " + reason);
    return false;
  }
  return AppendFrom(text, path);
}

bool ScriptedInput::Parse(const std::string& text) { return ParseFrom(text, "script"); }

void ScriptedInput::Problem(const std::string& reason) {
  // Past the cap only the count grows, which bounds memory for a script with many bad lines.
  if (problems_.size() < kProblemsKept) problems_.push_back(reason);
  ++problemCount_;
}

bool ScriptedInput::ParseFrom(const std::string& text, const std::string& source) {
  Clear();
  const bool allGood = AppendFrom(text, source);
  SortByFrame();
  return allGood;
}

bool ScriptedInput::AppendFrom(const std::string& text, const std::string& source) {
  bool allGood = true;
  std::istringstream lines(text);
  std::string line;
  int lineNumber = 0;
  while (std::getline(lines, line)) {
    ++lineNumber;
    std::istringstream words(line);
    std::vector<std::string> tokens;
    for (std::string word; words >> word;) tokens.push_back(word);
    // Only a '#' at the start of the first token makes a comment. In "5 down 10 20 #tap" the last
    // token is read as a finger, and the line is rejected.
    if (tokens.empty() || tokens[0][0] == '#') continue;

    Event event;
    std::string error = ParseLine(tokens, event);
    if (!error.empty()) {
      const std::string where = source + " line " + std::to_string(lineNumber) + ": " + error;
      Debug::LogWarning("ScriptedInput: " + where + "; line skipped");
      Problem(where);
      allGood = false;
      continue;
    }
    events_.push_back(event);
  }
  return allGood;
}

void ScriptedInput::SortByFrame() {
  // Stability matters: a down and an up of one finger in the same frame must reach Input in the
  // order written.
  std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) { return a.frame < b.frame; });
}

void ScriptedInput::FeedFrame(uint64_t frame) const {
  // With events at frames 0, 3, 3 and 7, frame 3 starts at the second event and stops before 7.
  // Frame 4 lands on 7 and queues nothing.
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
