/*
 * Runs oscillators sample by sample and measures the output: frequency, range, first samples,
 * share of high samples and the behaviour of noise. Samples collects the output of one oscillator,
 * and the tests read their figures from that buffer.
 */
#include "engine/audio/synth/Oscillator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SignalMeasure.h"

namespace engine {
namespace {

using testing_audio::MeasuredFrequency;

// The oscillator is taken by reference, so its phase and noise state carry on from one call to the
// next.
std::vector<float> Samples(Oscillator& osc, double hz, size_t samples) {
  std::vector<float> out(samples);
  for (float& s : out) s = osc.Next(hz);
  return out;
}

TEST(OscillatorTest, EveryTonalShapeRunsAtItsFrequencyWithinRange) {
  for (Waveform wave : {Waveform::Sine, Waveform::Square, Waveform::Saw, Waveform::Triangle}) {
    for (double hz : {55.0, 440.0, 3000.0}) {
      Oscillator osc(wave, 0.5f, 1);
      const auto s = Samples(osc, hz, AudioClipData::kSampleRate);
      EXPECT_NEAR(MeasuredFrequency(s, 0, s.size()), hz, hz * 0.002) << static_cast<int>(wave) << " at " << hz;
      for (float v : s) ASSERT_TRUE(v >= -1.0f && v <= 1.0f) << v;
    }
  }
}

TEST(OscillatorTest, SmoothShapesStartAtZero) {
  // A note that starts mid-swing clicks; the envelope can only hide so much.
  for (Waveform wave : {Waveform::Sine, Waveform::Saw, Waveform::Triangle}) {
    Oscillator osc(wave, 0.5f, 1);
    EXPECT_EQ(osc.Next(440.0), 0.0f) << static_cast<int>(wave);
    EXPECT_GT(osc.Next(440.0), 0.0f) << static_cast<int>(wave);
  }
}

TEST(OscillatorTest, SquareDutyIsTheShareOfHighSamples) {
  for (float duty : {0.125f, 0.25f, 0.5f, 0.75f}) {
    Oscillator osc(Waveform::Square, duty, 1);
    const auto s = Samples(osc, 441.0, AudioClipData::kSampleRate);  // exactly 100 samples a period
    size_t high = 0;
    for (float v : s) high += v > 0;
    // One sample in a period of 100 is worth 0.01, so a duty of 0.125 can come out as 12 or 13
    // high samples and still pass.
    EXPECT_NEAR(static_cast<double>(high) / s.size(), duty, 0.011) << duty;
  }
}

TEST(OscillatorTest, NoiseIsSeededAndHeldForOnePeriod) {
  Oscillator a(Waveform::Noise, 0.5f, 42), b(Waveform::Noise, 0.5f, 42), c(Waveform::Noise, 0.5f, 43);
  // 50 kHz is above the sample rate, so a period is shorter than one sample and each sample can
  // draw a new noise value.
  const auto sa = Samples(a, 50000.0, 1000), sb = Samples(b, 50000.0, 1000), sc = Samples(c, 50000.0, 1000);
  EXPECT_EQ(sa, sb) << "same seed, same noise";
  EXPECT_NE(sa, sc);
  double mean = 0;
  for (float v : sa) mean += v;
  EXPECT_NEAR(mean / sa.size(), 0.0, 0.1);

  // At 441 Hz a value is held for 100 samples.
  Oscillator held(Waveform::Noise, 0.5f, 7);
  const auto s = Samples(held, 441.0, 1000);
  int changes = 0;
  // 1000 samples cover ten periods of 100, so nine to eleven changes are accepted, depending on
  // where the first and last steps fall.
  for (size_t i = 1; i < s.size(); ++i) changes += s[i] != s[i - 1];
  EXPECT_NEAR(changes, 10, 1);

  // Small neighbouring seeds give unrelated noise from the first sample on.
  for (uint32_t seed : {0u, 1u, 2u}) {
    Oscillator osc(Waveform::Noise, 0.5f, seed);
    const auto n = Samples(osc, 50000.0, 8);
    int near = 0;
    // Values spread evenly over -1 to 1 pass 0.95 about once in twenty, so four among the first
    // eight would mean the seed is badly mixed.
    for (float v : n) near += std::fabs(v) > 0.95f;
    EXPECT_LT(near, 4) << seed;
  }
  Oscillator one(Waveform::Noise, 0.5f, 1), two(Waveform::Noise, 0.5f, 2);
  EXPECT_NE(one.Next(50000.0), two.Next(50000.0));
}

}  // namespace
}  // namespace engine
