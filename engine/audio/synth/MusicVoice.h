#pragma once
#include <string>

#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Waveform.h"

namespace engine {

// One part of a piece: its notes (see NoteSequence for the notation) and how each note sounds.
struct MusicVoice {
  std::string notes;
  Waveform waveform = Waveform::Square;
  float duty = 0.5f;
  Envelope envelope;
  float gain = 1.0f;
  float articulation = 0.9f;  // part of each note's length that is held before the release
  float vibratoDepth = 0.0f;  // semitones
  float vibratoRate = 0.0f;   // Hz
  float lowPass = 0.0f;       // Hz; 0 = off
  // Repeats the notes until the longest voice ends (a bass or drum pattern under a melody).
  bool repeat = false;
};

}  // namespace engine
