/*
 * Makes one waveform sample per call from a phase that covers one period as it goes from 0 to 1.
 * Next reads the shape at the current phase and only then moves the phase on, so the frequency
 * passed in shapes the sample after this one. Noise holds a value from a seeded xorshift generator
 * until the phase wraps.
 */
#include "engine/audio/synth/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioBackend.h"

namespace engine {
namespace {
// Spreads neighbouring seeds (1, 2, 3...) far apart; xorshift needs a state other than 0.
uint32_t Scramble(uint32_t x) {
  x += 0x9E3779B9u;
  x ^= x >> 16;
  x *= 0x85EBCA6Bu;
  x ^= x >> 13;
  x *= 0xC2B2AE35u;
  x ^= x >> 16;
  return x != 0 ? x : 1u;
}
}  // namespace

Oscillator::Oscillator(Waveform waveform, float duty, uint32_t seed)
    : waveform_(waveform),
      duty_(std::isnan(duty) ? 0.5 : std::clamp(static_cast<double>(duty), 0.01, 0.99)),
      noiseState_(Scramble(seed)) {
  if (waveform_ == Waveform::Noise) noiseValue_ = NextNoise();
}

float Oscillator::NextNoise() {
  noiseState_ ^= noiseState_ << 13;
  noiseState_ ^= noiseState_ >> 17;
  noiseState_ ^= noiseState_ << 5;
  return static_cast<float>(noiseState_ / 4294967295.0 * 2.0 - 1.0);
}

float Oscillator::Next(double frequency) {
  const double p = phase_;
  float sample = 0;
  switch (waveform_) {
    case Waveform::Sine:
      sample = static_cast<float>(std::sin(2.0 * std::numbers::pi * p));
      break;
    case Waveform::Square:
      sample = p < duty_ ? 1.0f : -1.0f;
      break;
    case Waveform::Saw:
      sample = static_cast<float>(p < 0.5 ? 2.0 * p : 2.0 * p - 2.0);
      break;
    case Waveform::Triangle:
      sample = static_cast<float>(p < 0.25 ? 4.0 * p : p < 0.75 ? 2.0 - 4.0 * p : 4.0 * p - 4.0);
      break;
    case Waveform::Noise:
      sample = noiseValue_;
      break;
  }
  if (!(frequency > 0)) return sample;  // also NaN
  // At 441 Hz the step is 0.01, so one period takes 100 samples.
  const double step = frequency / AudioClipData::kSampleRate;
  phase_ += step;
  if (phase_ >= 1.0) {
    // A frequency above the sample rate can pass several periods in one step, so all whole periods
    // are dropped, not just one.
    phase_ -= std::floor(phase_);
    if (waveform_ == Waveform::Noise) noiseValue_ = NextNoise();
  }
  return sample;
}

}  // namespace engine
