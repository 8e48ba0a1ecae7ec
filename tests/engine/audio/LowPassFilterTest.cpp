#include "engine/audio/synth/LowPassFilter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/audio/AudioBackend.h"

namespace engine {
namespace {

// Amplitude of a steady sine after the filter, relative to the input.
double Gain(double cutoff, double hz) {
  LowPassFilter filter(cutoff);
  double peak = 0;
  for (int i = 0; i < AudioClipData::kSampleRate; ++i) {
    const float in = static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / AudioClipData::kSampleRate));
    const float out = filter.Next(in);
    if (i > AudioClipData::kSampleRate / 2) peak = std::max(peak, static_cast<double>(std::fabs(out)));
  }
  return peak;
}

TEST(LowPassFilterTest, PassesLowsAndCutsHighs) {
  // A one-pole at 1 kHz, worked by hand from its transfer function: 100 Hz keeps 99.5 %,
  // 10 kHz keeps about 11 %.
  EXPECT_NEAR(Gain(1000, 100), 0.995, 0.01);
  EXPECT_NEAR(Gain(1000, 10000), 0.108, 0.01);
  EXPECT_NEAR(Gain(1000, 1000), 0.708, 0.02) << "about -3 dB at the cutoff";
}

TEST(LowPassFilterTest, NoCutoffPassesTheSoundAsIs) {
  for (double cutoff : {0.0, -5.0, 22050.0, 1e9, std::nan("")}) {
    LowPassFilter filter(cutoff);
    for (float v : {0.5f, -1.0f, 0.25f}) EXPECT_FLOAT_EQ(filter.Next(v), v) << cutoff;
  }
}

}  // namespace
}  // namespace engine
