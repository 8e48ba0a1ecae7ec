/*
 * Renders short sound and music recipes through SoundSynth and checks the finished 16-bit samples
 * by measurement: clip length, peak level, pitch from zero crossings and the step between
 * neighbouring samples. A test takes a plain layer or voice from Tone or Voice, changes the fields
 * it is about, renders, and looks at time windows that At turns into sample indices. Because
 * rendering scales the mix to a fixed peak, expected levels are written as fractions of kHeadroom.
 * No World or audio backend is set up here.
 */
#include "engine/audio/synth/SoundSynth.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SignalMeasure.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

using testing_audio::At;
using testing_audio::LargestStep;
using testing_audio::MeasuredFrequency;
using testing_audio::Peak;

constexpr int kRate = AudioClipData::kSampleRate;
// The target peak as a 16-bit sample value, rounded so that it can be compared with the integers
// Peak returns.
const int kHeadroom = static_cast<int>(std::lround(SoundSynth::kHeadroomPeak * 32767));

// A layer held at full level between two 10 ms ramps that keep its ends from clicking. The release
// comes after the duration, so a 0.1 s tone fills 0.11 s of the clip.
SoundLayer Tone(Waveform wave, float hz, float seconds) {
  SoundLayer layer;
  layer.waveform = wave;
  layer.startFrequency = hz;
  layer.duration = seconds;
  layer.envelope = Envelope{0.01f, 0.0f, 1.0f, 0.01f};
  return layer;
}

// A voice whose notes fill their whole beats (articulation 1) and then ring for a 0.05 s release.
// Windows that expect silence must therefore start more than 0.05 s after a note's end.
MusicVoice Voice(const std::string& notes, Waveform wave = Waveform::Sine) {
  MusicVoice voice;
  voice.notes = notes;
  voice.waveform = wave;
  voice.articulation = 1.0f;
  voice.envelope = Envelope{0.01f, 0.0f, 1.0f, 0.05f};
  return voice;
}

TEST(SoundSynthTest, EffectLastsUntilItsLastLayerHasDiedAway) {
  SoundRecipe recipe{"fx", {Tone(Waveform::Sine, 440, 0.2f), Tone(Waveform::Square, 880, 0.1f)}};
  // The first layer now dies away at 0.2 + 0.05 = 0.25 s, which leaves a real gap before the
  // second one starts at 0.3 s.
  recipe.layers[0].envelope.release = 0.05f;
  recipe.layers[1].delay = 0.3f;  // 0.3 + 0.1 + 0.01
  const AudioClipData clip = SoundSynth::Render(recipe);
  EXPECT_EQ(clip.name, "fx");
  EXPECT_NEAR(static_cast<double>(clip.samples.size()), 0.41 * kRate, 1.0);
  EXPECT_EQ(Peak(clip.samples, At(0.26), At(0.3)), 0) << "silence between the layers";
  EXPECT_GT(Peak(clip.samples, At(0.3), At(0.4)), kHeadroom / 2);
  EXPECT_TRUE(SoundSynth::Render(SoundRecipe{"empty", {}}).samples.empty());
}

TEST(SoundSynthTest, LoudestSampleSitsAtTheHeadroomPeak) {
  struct Case {
    const char* what;
    SoundRecipe recipe;
    int peak;
  };
  SoundRecipe stacked{"stacked", {}};
  // A dozen full-level layers at 100 to 111 Hz can add up to far more than one layer, so the sum
  // has to be scaled as a whole, not layer by layer.
  for (int i = 0; i < 12; ++i) stacked.layers.push_back(Tone(Waveform::Square, 100.0f + i, 0.5f));
  SoundRecipe quiet{"quiet", {Tone(Waveform::Saw, 300, 0.3f)}};
  quiet.level = 0.5f;
  SoundRecipe tiny{"tiny", {Tone(Waveform::Sine, 300, 0.3f)}};
  tiny.layers[0].gain = 0.001f;
  SoundRecipe loudLevel{"over", {Tone(Waveform::Triangle, 300, 0.3f)}};
  loudLevel.level = 4.0f;
  const Case cases[] = {
      {"twelve square layers summed", stacked, kHeadroom},
      {"half level", quiet, kHeadroom / 2},
      {"a very quiet layer is brought up", tiny, kHeadroom},
      {"a level above 1 is held at 1", loudLevel, kHeadroom},
  };
  for (const Case& c : cases) {
    const AudioClipData clip = SoundSynth::Render(c.recipe);
    // One unit of tolerance covers rounding to whole samples and the integer division in kHeadroom
    // / 2.
    EXPECT_NEAR(Peak(clip.samples), c.peak, 1) << c.what;
  }

  // A zero peak has no factor that could lift it to the headroom, so the scaling has to leave such
  // a clip alone.
  SoundRecipe silent{"silent", {Tone(Waveform::Sine, 300, 0.1f)}};
  silent.layers[0].gain = 0.0f;
  const AudioClipData clip = SoundSynth::Render(silent);
  EXPECT_EQ(Peak(clip.samples), 0) << "silence is not blown up into noise";
}

TEST(SoundSynthTest, SineRunsAtItsFrequency) {
  for (float hz : {110.0f, 440.0f, 1000.0f, 5000.0f}) {
    const AudioClipData clip = SoundSynth::Render(SoundRecipe{"sine", {Tone(Waveform::Sine, hz, 1.0f)}});
    EXPECT_NEAR(MeasuredFrequency(clip.samples, 0, clip.samples.size()), hz, hz * 0.001) << hz;
  }
}

TEST(SoundSynthTest, PitchSweepsFollowTheirCurve) {
  // Over a whole second (no release to speak of), the middle of the sweep tells the curves apart:
  // linear halfway between the ends, exponential at their geometric mean.
  struct Case {
    SoundLayer::Sweep sweep;
    // Expected pitch in Hz at 0.5 s of a sweep from 200 to 800: (200 + 800) / 2 = 500 for linear,
    // sqrt(200 * 800) = 400 for exponential.
    double middle;
  };
  for (const Case& c : {Case{SoundLayer::Sweep::Linear, 500.0}, Case{SoundLayer::Sweep::Exponential, 400.0}}) {
    SoundLayer layer = Tone(Waveform::Sine, 200, 1.0f);
    layer.envelope.release = 0.0f;
    layer.endFrequency = 800;
    layer.sweep = c.sweep;
    const AudioClipData clip = SoundSynth::Render(SoundRecipe{"sweep", {layer}});
    EXPECT_NEAR(MeasuredFrequency(clip.samples, At(0.49), At(0.51)), c.middle, c.middle * 0.02);
    // 12 ms holds 2.4 cycles at 200 Hz, about the shortest window sure to contain the two rising
    // crossings MeasuredFrequency needs; with fewer it returns 0.
    EXPECT_NEAR(MeasuredFrequency(clip.samples, At(0.0), At(0.012)), 200, 200 * 0.03);
    EXPECT_NEAR(MeasuredFrequency(clip.samples, At(0.988), At(1.0)), 800, 800 * 0.03);
  }
  // A falling sweep to zero, as a drop would use, stays finite and ends low.
  SoundLayer drop = Tone(Waveform::Sine, 1000, 0.5f);
  drop.endFrequency = 0;
  const AudioClipData clip = SoundSynth::Render(SoundRecipe{"drop", {drop}});
  EXPECT_NEAR(Peak(clip.samples), kHeadroom, 1);
  // A straight fall would pass 400 Hz at 0.3 s and 100 Hz at 0.45 s, and an exponential one lies
  // lower still, so 450 holds for either curve.
  EXPECT_LT(MeasuredFrequency(clip.samples, At(0.3), At(0.45)), 450);
}

TEST(SoundSynthTest, VibratoSwingsThePitchBothWays) {
  SoundLayer layer = Tone(Waveform::Sine, 440, 1.0f);
  layer.vibratoDepth = 2.0f;  // semitones: 392 to 494 Hz
  layer.vibratoRate = 2.0f;
  const AudioClipData clip = SoundSynth::Render(SoundRecipe{"vibrato", {layer}});
  // Quarter periods: the pitch is highest at 0.125 s and lowest at 0.375 s.
  EXPECT_NEAR(MeasuredFrequency(clip.samples, At(0.115), At(0.135)), 493.9, 3.0);
  EXPECT_NEAR(MeasuredFrequency(clip.samples, At(0.365), At(0.385)), 392.0, 3.0);
  // Two full swings nearly cancel out. Equal semitones are more hertz upwards (+54) than downwards
  // (-48), so the mean lies slightly above 440 and the tolerance has to allow for it.
  EXPECT_NEAR(MeasuredFrequency(clip.samples, 0, clip.samples.size()), 440, 5.0);
}

TEST(SoundSynthTest, EnvelopeShapesTheLoudness) {
  SoundLayer layer = Tone(Waveform::Square, 200, 0.6f);
  // Attack 0.1 s, decay 0.1 s to half level, release 0.2 s after the 0.6 s duration: 0.8 s in all.
  // A square wave sits at its extremes, so the peak of a short window reads the envelope directly.
  // At 0.7 s the release is half done, and half of the 0.5 sustain is a quarter of the peak.
  layer.envelope = Envelope{0.1f, 0.1f, 0.5f, 0.2f};
  const AudioClipData clip = SoundSynth::Render(SoundRecipe{"adsr", {layer}});
  EXPECT_NEAR(static_cast<double>(clip.samples.size()), 0.8 * kRate, 1.0);
  EXPECT_NEAR(Peak(clip.samples, At(0.095), At(0.105)), kHeadroom, kHeadroom * 0.03) << "top of the attack";
  EXPECT_NEAR(Peak(clip.samples, At(0.3), At(0.6)), kHeadroom / 2, kHeadroom * 0.01) << "sustain";
  EXPECT_NEAR(Peak(clip.samples, At(0.7), At(0.71)), kHeadroom / 4, kHeadroom * 0.02) << "half way down";
  EXPECT_LT(Peak(clip.samples, At(0.0), At(0.005)), kHeadroom / 10) << "no click at the start";
  EXPECT_LT(std::abs(clip.samples.back()), kHeadroom / 100) << "nor at the end";
}

TEST(SoundSynthTest, LowPassSoftensNoise) {
  // The share of energy in sample-to-sample change: high for hiss, low once filtered.
  auto roughness = [](const std::vector<int16_t>& s) {
    double change = 0, energy = 0;
    for (size_t i = 1; i < s.size(); ++i) {
      change += std::pow(s[i] - s[i - 1], 2);
      energy += std::pow(s[i], 2);
    }
    // Dividing by the energy cancels the clip's level, so the scaling to the headroom peak does
    // not affect the comparison. For unrelated neighbours the squared difference averages twice
    // the squared sample, hence a ratio near 2.
    return change / energy;
  };
  SoundLayer hiss = Tone(Waveform::Noise, 44100, 0.5f);
  SoundLayer muffled = hiss;
  muffled.lowPass = 300;
  const double raw = roughness(SoundSynth::Render(SoundRecipe{"hiss", {hiss}}).samples);
  const double soft = roughness(SoundSynth::Render(SoundRecipe{"muffled", {muffled}}).samples);
  EXPECT_GT(raw, 1.5);  // white noise: about 2
  EXPECT_LT(soft, 0.1);
}

TEST(SoundSynthTest, SameRecipeSameSamplesWhateverTheGameRandomDoes) {
  SoundRecipe boom{"boom", {Tone(Waveform::Noise, 3000, 0.3f), Tone(Waveform::Noise, 3000, 0.3f)}};
  boom.layers[1].lowPass = 800;
  Random::InitState(1);
  const AudioClipData a = SoundSynth::Render(boom);
  // A different seed and an extra draw before the second render: if Render took its noise from
  // Random, the two clips would differ.
  Random::InitState(99);
  Random::Range(0, 100);
  const AudioClipData b = SoundSynth::Render(boom);
  EXPECT_EQ(a.samples, b.samples);

  boom.seed = 2;
  EXPECT_NE(SoundSynth::Render(boom).samples, a.samples) << "a recipe's noise follows its own seed";

  // Two noise layers with their own sequences do not simply add up to one louder layer.
  SoundRecipe one{"one", {Tone(Waveform::Noise, 3000, 0.3f)}};
  SoundRecipe two{"two", {Tone(Waveform::Noise, 3000, 0.3f), Tone(Waveform::Noise, 3000, 0.3f)}};
  // Both clips are scaled to the same peak. If the second layer repeated the first one's noise,
  // the doubled sum would be scaled back to the very samples of the single layer, and the two
  // would match.
  EXPECT_NE(SoundSynth::Render(one).samples, SoundSynth::Render(two).samples);
}

TEST(SoundSynthTest, NotesSoundAtTheirPitchAndTime) {
  // At 120 beats a minute the A4 sounds from 0 to 1 s and the C4 from 2 to 3 s. The pitch windows
  // stay 0.1 s inside each note, clear of its ramps.
  MusicRecipe tune{"tune", 120.0f, {Voice("A4:2 R:2 C4:2 R:2")}, false};
  const AudioClipData clip = SoundSynth::Render(tune);
  // Half a second a beat.
  EXPECT_NEAR(MeasuredFrequency(clip.samples, At(0.1), At(0.9)), 440.0, 0.5);
  EXPECT_EQ(Peak(clip.samples, At(1.1), At(2.0)), 0) << "the rest";
  EXPECT_NEAR(MeasuredFrequency(clip.samples, At(2.1), At(2.9)), 261.63, 0.5);
  // Not looping: it ends when the last sounding note has died away, trailing rests dropped.
  EXPECT_NEAR(static_cast<double>(clip.samples.size()), 3.05 * kRate, 1.0);
}

TEST(SoundSynthTest, RepeatingVoiceFillsTheLongestOne) {
  MusicRecipe recipe{"groove", 120.0f, {Voice("R:8"), Voice("A4:1 R:1")}, true};
  // The rests of the first voice set the length to 8 beats. The second voice is 2 beats long, so
  // it has to be played four times to sound at beats 0, 2, 4 and 6.
  recipe.voices[1].repeat = true;
  const AudioClipData clip = SoundSynth::Render(recipe);
  ASSERT_EQ(clip.samples.size(), static_cast<size_t>(4 * kRate)) << "8 beats at 120";
  for (double beat : {0.0, 2.0, 4.0, 6.0}) {
    EXPECT_GT(Peak(clip.samples, At(beat * 0.5 + 0.1), At(beat * 0.5 + 0.4)), kHeadroom / 2) << beat;
    EXPECT_EQ(Peak(clip.samples, At(beat * 0.5 + 0.6), At(beat * 0.5 + 1.0)), 0) << beat;
  }
}

TEST(SoundSynthTest, LoopJoinsItsStartWithoutAClick) {
  // The last note rings past the end of the loop, and a square's edges are far from zero.
  MusicVoice lead = Voice("C4:1 E4:1 G4:1 C5:1", Waveform::Square);
  // The C5 ends with the loop at 2.0 s but rings until 2.4 s; a looping render has to lay those
  // 0.4 s over its own start.
  lead.envelope.release = 0.4f;
  MusicVoice bass = Voice("C2:4", Waveform::Triangle);
  MusicRecipe once{"loop", 120.0f, {lead, bass}, true};
  const AudioClipData loop = SoundSynth::Render(once);
  ASSERT_EQ(loop.samples.size(), static_cast<size_t>(2 * kRate));

  // Played twice in a row, the loop is exactly what the tune played twice over sounds like.
  MusicRecipe twice = once;
  twice.voices[0].notes += " " + lead.notes;
  twice.voices[1].notes += " " + bass.notes;
  const AudioClipData doubled = SoundSynth::Render(twice);
  ASSERT_EQ(doubled.samples.size(), 2 * loop.samples.size());
  int worst = 0;
  // The modulo sets both halves of the doubled tune against the one loop. Even the first half must
  // match, because the doubled tune loops too and so carries its last note's tail over its start.
  // A difference of 1 is left for rounding.
  for (size_t i = 0; i < doubled.samples.size(); ++i)
    worst = std::max(worst, std::abs(doubled.samples[i] - loop.samples[i % loop.samples.size()]));
  EXPECT_LE(worst, 1);

  // And so the seam is no rougher than the inside.
  const int seam = std::abs(loop.samples.front() - loop.samples.back());
  // Comparing with the loop's own largest step is needed because a square wave jumps by design; a
  // fixed limit would mistake its edges for clicks.
  EXPECT_LE(seam, LargestStep(loop.samples));
  EXPECT_GT(Peak(loop.samples, 0, At(0.01)), 0) << "the last note's tail sounds over the start";

  // Not looping, the same tune keeps its tail instead.
  once.loop = false;
  EXPECT_NEAR(static_cast<double>(SoundSynth::Render(once).samples.size()), 2.4 * kRate, 1.0);
}

TEST(SoundSynthTest, BadRecipesAreLoggedAndStillSafe) {
  LogRecorder log;
  // Two faults in one recipe: a tempo of zero, which would make a beat endlessly long, and a note
  // name that does not exist.
  MusicRecipe bad{"odd", 0.0f, {Voice("C4 H4 C4")}, true};
  const AudioClipData clip = SoundSynth::Render(bad);
  EXPECT_TRUE(log.Contains("odd has a tempo out of range"));
  EXPECT_TRUE(log.Contains("bad note \"H4\" in odd"));
  EXPECT_EQ(clip.samples.size(), static_cast<size_t>(1.5 * kRate)) << "three beats at 120: the bad note kept its time";
  EXPECT_TRUE(SoundSynth::Render(MusicRecipe{"none", 120.0f, {}, true}).samples.empty());

  SoundLayer broken = Tone(Waveform::Sine, NAN, NAN);
  SoundLayer fine = Tone(Waveform::Sine, 440, 0.1f);
  // The other layer is dropped for its NAN duration, so once this gain counts as none, nothing is
  // left to sound and the clip comes out empty.
  fine.gain = INFINITY;
  fine.delay = -3.0f;
  const AudioClipData safe = SoundSynth::Render(SoundRecipe{"broken", {broken, fine}});
  EXPECT_TRUE(log.Contains("a layer of broken has a bad duration"));
  EXPECT_TRUE(safe.samples.empty()) << "an infinite gain is no gain, not a wall of noise";

  // A slip that asks for hours is cut at the longest clip allowed.
  const AudioClipData endless = SoundSynth::Render(SoundRecipe{"endless", {Tone(Waveform::Sine, 440, 1e7f)}});
  EXPECT_EQ(endless.samples.size(), static_cast<size_t>(SoundSynth::kMaxSeconds * kRate));
  EXPECT_TRUE(log.Contains("endless is longer than the longest clip allowed"));
  // A clip that was cut short still gets its peak scaled like a complete one.
  EXPECT_NEAR(Peak(endless.samples), kHeadroom, 1);
}

}  // namespace
}  // namespace engine
