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
  bool Parse(const std::string& text);
  void Clear() { events_.clear(); }

  // Queues the events of that frame, in script order, as finger events.
  void FeedFrame(uint64_t frame) const;

  // Sorted by frame; events of one frame keep their order in the script.
  const std::vector<Event>& Events() const { return events_; }

 private:
  bool ParseFrom(const std::string& text, const std::string& source);

  std::vector<Event> events_;
};

}  // namespace engine
