#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Notes written as text: tokens apart by spaces, each a note name and an optional length in
// beats after a colon (1 beat when left out). A note name is a letter A-G, an optional '#' or 'b'
// and an octave 0-8, as "C4", "F#3" or "Bb2" (A4 = 440 Hz). "R" is a rest. '|' marks a bar and is
// skipped. Example: "C4:0.5 E4:0.5 G4 | R:2".
class NoteSequence {
 public:
  // Shorter lengths are taken as bad: they would only ever be typing slips.
  static constexpr double kShortestBeats = 1.0 / 64.0;

  struct Note {
    double frequency = 0;  // 0 for a rest
    double beats = 1;
  };

  // A bad token is logged (with `context` naming the piece) and becomes a rest of its length, so
  // the other voices stay in time.
  static std::vector<Note> Parse(std::string_view text, const std::string& context);
  // Hz, or nothing when the name is not a note.
  static std::optional<double> Frequency(std::string_view name);
};

}  // namespace engine
