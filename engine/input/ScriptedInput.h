#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A touch script for tests and headless runs. One event a line:
//   <frame> <down|move|up> <x> <y> [finger]
// x, y in pixels from the top-left of the screen; finger defaults to 0. Frames are
// World::frameIndex() values (0 = the first step). Blank lines and lines starting with '#' are
// skipped; a malformed line is logged with its line number and skipped.
class ScriptedInput {
 public:
  // A script is read only from a regular file of at most this size: a device, a pipe or a
  // folder could hand out endless bytes, block for ever or nothing at all.
  static constexpr uint64_t kMaxFileBytes = 64ull * 1024 * 1024;
  // Problems() keeps this many reasons; problemCount() counts them all.
  static constexpr size_t kProblemsKept = 8;

  enum class Action { Down, Move, Up };
  struct Event {
    uint64_t frame = 0;
    Action action = Action::Down;
    float x = 0;
    float y = 0;
    int finger = 0;
  };

  // Both replace the current script. They return false if the file could not be read or any
  // line was malformed; the good lines are kept either way.
  bool LoadFile(const std::string& path);
  // Several files played together, as one script: a long run kept in pieces (a stage, then what
  // follows its result). Events of one frame keep the files' order. False as for LoadFile when
  // any file fails; the good lines of every file are kept.
  bool LoadFiles(const std::vector<std::string>& paths);
  bool Parse(const std::string& text);
  void Clear() {
    events_.clear();
    problems_.clear();
    problemCount_ = 0;
  }

  // Why the last load returned false, for a caller that tells the user: the first reasons
  // ("in.txt line 3: bad x 'a'", "in.txt: not a regular file"), in file order.
  const std::vector<std::string>& Problems() const { return problems_; }
  size_t problemCount() const { return problemCount_; }

  // Queues the events of that frame, in script order, as finger events.
  void FeedFrame(uint64_t frame) const;

  // Sorted by frame; events of one frame keep their order in the script.
  const std::vector<Event>& Events() const { return events_; }

 private:
  bool ParseFrom(const std::string& text, const std::string& source);
  // Adds the lines of text to the script, unsorted.
  bool AppendFrom(const std::string& text, const std::string& source);
  bool AppendFile(const std::string& path);
  void SortByFrame();
  void Problem(const std::string& reason);

  std::vector<Event> events_;
  std::vector<std::string> problems_;
  size_t problemCount_ = 0;
};

}  // namespace engine
