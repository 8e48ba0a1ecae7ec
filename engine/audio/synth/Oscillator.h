#pragma once
#include <cstdint>

#include "engine/audio/synth/Waveform.h"

namespace engine {

// One waveform at a changing frequency. The phase carries over between samples, so a sweep or a
// vibrato stays smooth. Every shape but the square starts at 0, rising.
class Oscillator {
 public:
  // duty: the high part of a square's period, clamped to 0.01..0.99. seed: the noise sequence.
  Oscillator(Waveform waveform, float duty, uint32_t seed);

  // The next sample, -1..1, at this frequency in Hz (a frequency at or below 0 holds the phase).
  float Next(double frequency);

 private:
  float NextNoise();

  Waveform waveform_;
  double duty_;
  double phase_ = 0;  // 0..1
  uint32_t noiseState_;
  float noiseValue_ = 0;
};

}  // namespace engine
