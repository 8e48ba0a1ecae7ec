/*
 * Turns note text into frequencies and beat lengths. Parse splits the text at white space, cuts
 * each token at its first colon and gives the halves to Frequency and ParseBeats. Those return
 * nothing on bad text, and Parse then logs a warning and keeps the Note default, so each token but
 * a bar yields one note.
 */
#include "engine/audio/synth/NoteSequence.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/core/Debug.h"

namespace engine {
namespace {
// Semitones above C of each letter A..G.
constexpr int kLetterSemitones[] = {9, 11, 0, 2, 4, 5, 7};

std::optional<double> ParseBeats(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double beats = std::strtod(text.c_str(), &end);
  // The number must fill the whole text, so "1x" fails, and the negated comparison also turns away
  // NaN.
  if (end != text.c_str() + text.size() || !(beats >= NoteSequence::kShortestBeats) || !std::isfinite(beats))
    return std::nullopt;
  return beats;
}
}  // namespace

std::optional<double> NoteSequence::Frequency(std::string_view name) {
  if (name.size() < 2 || name.size() > 3) return std::nullopt;
  const char letter = name[0];
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int semitone = kLetterSemitones[letter - 'A'];
  size_t at = 1;
  if (name[at] == '#') {
    ++semitone;
    ++at;
  } else if (name[at] == 'b') {
    --semitone;
    ++at;
  }
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') return std::nullopt;
  const int octave = name[at] - '0';
  // C4 gives 12 * 5 + 0 = 60 and A4 gives 69, the 440 Hz reference. Cb4 gives 59, the semitone
  // below C4, because the octave comes from the digit alone.
  const int midi = 12 * (octave + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::vector<NoteSequence::Note> NoteSequence::Parse(std::string_view text, const std::string& context) {
  std::vector<Note> notes;
  std::istringstream tokens{std::string(text)};
  std::string token;
  while (tokens >> token) {
    if (token == "|") continue;
    const size_t colon = token.find(':');
    // With no colon, find returns npos and substr takes the whole token.
    const std::string name = token.substr(0, colon);
    Note note;
    if (colon != std::string::npos) {
      const auto beats = ParseBeats(token.substr(colon + 1));
      if (!beats) {
        Debug::LogWarning("audio: bad note length \"" + token + "\" in " + context + "; taken as 1 beat");
      } else {
        note.beats = *beats;
      }
    }
    if (name == "R" || name == "r") {
      notes.push_back(note);
      continue;
    }
    if (const auto frequency = Frequency(name)) {
      note.frequency = *frequency;
    } else {
      Debug::LogWarning("audio: bad note \"" + token + "\" in " + context + "; played as a rest");
    }
    notes.push_back(note);
  }
  return notes;
}

}  // namespace engine
