/*
 * Smooths a signal one sample at a time, moving a running value part of the way towards each
 * input.
 */
#include "engine/audio/synth/LowPassFilter.h"

#include <cmath>
#include <numbers>

#include "engine/audio/AudioBackend.h"

namespace engine {

LowPassFilter::LowPassFilter(double cutoffHz) : coefficient_(1.0) {
  const double nyquist = AudioClipData::kSampleRate / 2.0;
  // A NaN cutoff fails these comparisons too and leaves the filter off.
  if (cutoffHz > 0 && cutoffHz < nyquist)
    coefficient_ = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHz / AudioClipData::kSampleRate);
}

float LowPassFilter::Next(float input) {
  state_ += coefficient_ * (static_cast<double>(input) - state_);
  return static_cast<float>(state_);
}

}  // namespace engine
