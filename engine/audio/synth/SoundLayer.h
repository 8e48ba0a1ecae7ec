#pragma once
#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Waveform.h"

namespace engine {

// One voice of a sound effect: a waveform swept in pitch over its whole length, shaped by an
// envelope, with optional vibrato and low-pass, started `delay` seconds into the sound.
struct SoundLayer {
  enum class Sweep { Linear, Exponential };

  Waveform waveform = Waveform::Sine;
  float duty = 0.5f;                 // squares only
  float startFrequency = 440.0f;     // Hz
  float endFrequency = -1.0f;        // Hz; below 0 holds startFrequency
  Sweep sweep = Sweep::Exponential;  // exponential needs both ends above 0, else it is linear
  float duration = 0.2f;             // seconds held; the envelope's release follows
  Envelope envelope;
  float vibratoDepth = 0.0f;  // semitones either way
  float vibratoRate = 0.0f;   // Hz
  float lowPass = 0.0f;       // cutoff in Hz; 0 = off
  float gain = 1.0f;          // against the other layers
  float delay = 0.0f;         // seconds from the start of the sound
};

}  // namespace engine
