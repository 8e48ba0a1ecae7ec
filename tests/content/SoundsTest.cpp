/*
 * Renders every sound from its recipe and checks the results as plain samples: length, loudness,
 * silence, uniqueness and an exact fingerprint. The suite set-up fills a shared map of clips by
 * sound id and keeps what the synthesizer logged, and the tests read both without rendering
 * everything again. The first and last tests go through the resource system instead, to show that
 * the paths in the table lead to the same clips and that the sound template plays them.
 */
#include "content/Sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/synth/SoundSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "game/core/MySound.h"
#include "tests/support/GameFixture.h"

namespace {

using game::MySound;

// A double, so that sample positions divided by it keep their fractions.
constexpr double kRate = engine::AudioClipData::kSampleRate;

struct ClipStats {
  double seconds = 0;
  double peak = 0;  // 0..1 of full scale
};

ClipStats StatsOf(const engine::AudioClip& clip) {
  ClipStats stats;
  stats.seconds = clip.length();
  // The sample is widened to int before abs, so -32768 is handled and gives a peak just above 1. A
  // clip without samples keeps a peak of 0.
  for (int16_t sample : clip.data().samples) stats.peak = std::max(stats.peak, std::abs(sample) / 32767.0);
  return stats;
}

// Loudness over a stretch of samples, 0..1 of full scale.
double Rms(const std::vector<int16_t>& samples, size_t from, size_t count) {
  // The stretch must lie inside the samples and count must not be 0, which would divide zero by
  // zero. A steady signal at half of full scale gives 0.5.
  double sum = 0;
  for (size_t i = from; i < from + count; ++i) sum += (samples[i] / 32767.0) * (samples[i] / 32767.0);
  return std::sqrt(sum / static_cast<double>(count));
}

// FNV-1a over the samples: a short fingerprint that changes with any one of them.
uint64_t Fingerprint(const std::vector<int16_t>& samples) {
  uint64_t hash = 14695981039346656037ull;
  for (int16_t sample : samples) {
    // Taken as unsigned so that the shifts give plain bytes: -1 becomes 0xffff and feeds in 0xff
    // twice. Low byte first by shifting, not by reading memory, keeps the result the same on every
    // machine. The multiplication wraps at 64 bits, as the hash expects.
    const auto bits = static_cast<uint16_t>(sample);
    for (int shift : {0, 8}) {
      hash ^= (bits >> shift) & 0xffu;
      hash *= 1099511628211ull;
    }
  }
  return hash;
}

// Every clip is made once for the whole suite; the synthesis is what these tests look at.
class SoundsTest : public testsupport::GameFixture {
 protected:
  static void SetUpTestSuite() {
    // Must exist before the first render to catch its messages. Their texts are copied out below
    // because the recorder ends with this function.
    engine::LogRecorder recorder;
    // Starts at 1 because id 0 stands for no sound and has no recipe.
    for (int id = 1; id < MySound::MAX; ++id) {
      const engine::AudioClipData data = content::IsMusicSound(id)
                                             ? engine::SoundSynth::Render(content::MusicRecipeOf(id))
                                             : engine::SoundSynth::Render(content::EffectRecipeOf(id));
      clips[id] = std::make_shared<engine::AudioClip>(data);
    }
    for (const engine::LogLine& line : recorder.Lines()) synthesisLog.push_back(line.text);
  }
  static void TearDownTestSuite() { clips.clear(); }

  // Use only ids from 1 to MAX - 1: indexing with another one would insert a null clip.
  static inline std::map<int, std::shared_ptr<engine::AudioClip>> clips;
  static inline std::vector<std::string> synthesisLog;  // a mistyped note or a bad layer shows here
};

TEST_F(SoundsTest, TheTableNamesEveryIdAndEachPathLoadsItsClip) {
  const std::vector<std::string> table = content::SoundClipTable();
  // The table is indexed by sound id, so it needs one entry for each id below MAX, including an
  // empty path for the silent one.
  ASSERT_EQ(table.size(), static_cast<size_t>(MySound::MAX));
  EXPECT_EQ(table[MySound::NO_SOUND], "");
  EXPECT_EQ(table[MySound::BGM_01], "Sound/BGM_01");
  EXPECT_EQ(table[MySound::SE_EXPLOSION_BOSS_JIKI], "Sound/SE_EXPLOSION_BOSS_JIKI");
  EXPECT_EQ(table[MySound::SE_BOOST], "Sound/SE_BOOST");
  EXPECT_EQ(std::set<std::string>(table.begin(), table.end()).size(), table.size()) << "no path twice";

  // Loading by path gives the recipe's clip; only a few are loaded here, the rest are compared
  // through the recipes below.
  for (int id : {static_cast<int>(MySound::SE_SELECT), static_cast<int>(MySound::JINGLE_START)}) {
    SCOPED_TRACE(table[id]);
    ASSERT_TRUE(engine::Resources::Has<engine::AudioClip>(table[id]));
    std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Load(table[id]);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), table[id]);
    // Two separate renders of one recipe must agree sample for sample, so the synthesis may not
    // depend on time or on unseeded chance.
    EXPECT_EQ(clip->data().samples, clips[id]->data().samples);
  }
  for (int id = 1; id < MySound::MAX; ++id) EXPECT_TRUE(engine::Resources::Has<engine::AudioClip>(table[id])) << id;
}

TEST_F(SoundsTest, EveryClipHasASaneLengthAndLevel) {
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(synthesisLog.empty()) << synthesisLog.front();
  struct Range {
    double shortest, longest;
  };
  // Shortest and longest length in seconds. Ids without a case, including any new one, fall to the
  // default: SE_BOOST with its 61741 samples lasts 1.4 seconds at 44100 a second and fits below
  // 1.6.
  auto rangeOf = [](int id) -> Range {
    switch (id) {
      case MySound::BGM_01:
      case MySound::BGM_02:
        return {16.0, 32.0};
      case MySound::JINGLE_START:
        return {1.8, 3.2};
      case MySound::JINGLE_CLEAR:
      case MySound::JINGLE_GAME_OVER:
        return {2.5, 4.0};
      case MySound::SE_EXPLOSION_BOSS:
        return {1.0, 3.0};
      case MySound::SE_EXPLOSION_ZAKO:
      case MySound::SE_EXPLOSION_BOSS_CHILD:
      case MySound::SE_EXPLOSION_BOSS_JIKI:
        return {0.15, 0.6};
      case MySound::SE_HIT_VALCAN:
      case MySound::SE_HIT_LASER:
      case MySound::SE_HIT_LAUNCHAR:
      case MySound::SE_SHOT_VULCAN_MIN:
      case MySound::SE_SHOT_VULCAN_MAX:
      case MySound::SE_SELECT:
        return {0.02, 0.2};
      default:
        return {0.1, 1.6};
    }
  };
  for (int id = 1; id < MySound::MAX; ++id) {
    SCOPED_TRACE(clips[id]->name());
    const ClipStats stats = StatsOf(*clips[id]);
    const Range range = rangeOf(id);
    EXPECT_GE(stats.seconds, range.shortest);
    EXPECT_LE(stats.seconds, range.longest);
    EXPECT_GE(stats.peak, 0.3) << "audible next to the others";
    // The small allowance covers rounding to 16 bits.
    EXPECT_LE(stats.peak, engine::SoundSynth::kHeadroomPeak + 0.001) << "never clipped";
    // Effects start and end at rest, so nothing clicks.
    if (!content::IsMusicSound(id)) {
      const auto& samples = clips[id]->data().samples;
      // About 6 percent of full scale at the start and 1.5 percent at the end. The start is
      // looser, so a sharp attack still passes.
      EXPECT_LT(std::abs(samples.front()), 2000);
      EXPECT_LT(std::abs(samples.back()), 500);
    }
  }
}

TEST_F(SoundsTest, MusicLoopsLastTheirBarsAndNeverFallSilent) {
  // Sixteen bars of four beats: at 150 and 172 beats a minute.
  EXPECT_NEAR(clips[MySound::BGM_01]->length(), 64 * 60.0 / 150.0, 1.0 / kRate);
  // 3840 / 172 is about 22.3256 seconds, or 984558.14 samples at 44100 a second. That is no whole
  // number, hence the tolerance of one sample.
  EXPECT_NEAR(clips[MySound::BGM_02]->length(), 64 * 60.0 / 172.0, 1.0 / kRate);
  for (int id : {static_cast<int>(MySound::BGM_01), static_cast<int>(MySound::BGM_02)}) {
    SCOPED_TRACE(clips[id]->name());
    const auto& samples = clips[id]->data().samples;
    // A quarter of a second, 11025 samples. A shorter rest at the end is not measured: BGM_01 has
    // 1128960 samples, which makes 102 windows and leaves 4410 over.
    const size_t window = static_cast<size_t>(0.25 * kRate);
    for (size_t from = 0; from + window <= samples.size(); from += window)
      ASSERT_GT(Rms(samples, from, window), 0.03) << "quiet at " << from / kRate << " s";
  }
}

TEST_F(SoundsTest, EverySoundIsItsOwn) {
  // Takes each pair once, 300 pairs for 25 sounds. SE_DECIDE and SE_CANCEL have the same length,
  // so only their sample values tell them apart.
  for (int a = 1; a < MySound::MAX; ++a)
    for (int b = a + 1; b < MySound::MAX; ++b)
      EXPECT_NE(clips[a]->data().samples, clips[b]->data().samples) << clips[a]->name() << " = " << clips[b]->name();
  // The boss loop is the faster of the two, as a fight should be.
  EXPECT_GT(content::MusicRecipeOf(MySound::BGM_02).tempo, content::MusicRecipeOf(MySound::BGM_01).tempo);
}

TEST_F(SoundsTest, EveryRecipeKeepsTheSamplesItWasTunedBy) {
  // Taken from the recipes as they were tuned by ear: a slip in a recipe table shows here.
  struct Pinned {
    int id;
    // Kept beside the fingerprint so that a failure tells a changed length from a changed sound.
    size_t samples;
    uint64_t fingerprint;
  };
  // These numbers are exact, so a recipe or synthesizer change made on purpose needs new values
  // for every sound it touches.
  constexpr Pinned kPinned[] = {
      {MySound::BGM_01, 1128960, 0x451bc15d3d94c269ull},
      {MySound::BGM_02, 984558, 0x966b7a875c59e99eull},
      {MySound::JINGLE_START, 118188, 0x5299b67c4ddfd82full},
      {MySound::JINGLE_CLEAR, 148681, 0x9687da3cacefaedbull},
      {MySound::JINGLE_GAME_OVER, 150382, 0xce23bfd39d7551b3ull},
      {MySound::SE_EXPLOSION_ZAKO, 14554, 0x2a0c9e7c62cae425ull},
      {MySound::SE_EXPLOSION_BOSS, 97021, 0xaa37ce2e67385f6aull},
      {MySound::SE_EXPLOSION_BOSS_CHILD, 21168, 0x5991209dddb29ffeull},
      {MySound::SE_EXPLOSION_BOSS_JIKI, 17199, 0x52f6021a49f2fddfull},
      {MySound::SE_HIT_VALCAN, 1985, 0xcff967354429cd74ull},
      {MySound::SE_HIT_LASER, 2647, 0xe03f8b8d788b0fd3ull},
      {MySound::SE_HIT_LAUNCHAR, 5293, 0x8e1a2ca4d675c052ull},
      {MySound::SE_SHOT_VULCAN_MIN, 3308, 0x04a3046092cb1804ull},
      {MySound::SE_SHOT_VULCAN_MAX, 3969, 0xe2f82a2e025c4aeeull},
      {MySound::SE_SHOT_LASER_MIN, 11907, 0x8fba945692d67b9eull},
      {MySound::SE_SHOT_LASER_MAX, 26461, 0xc4badc0ae23ba5bcull},
      {MySound::SE_SHOT_LAUNCHAR_MIN, 14113, 0x5feeb99c3aca5b92ull},
      {MySound::SE_SHOT_LAUNCHAR_MAX, 20727, 0x63aedc2e97bedff1ull},
      {MySound::SE_POWER_UP, 21168, 0x8b548c2ff6928c89ull},
      {MySound::SE_CHANGE, 13671, 0x41358443550ce284ull},
      {MySound::SE_UNION, 46305, 0xc77bd467769a5eb5ull},
      {MySound::SE_DECIDE, 10144, 0x88ad0ca8fd994a7full},
      {MySound::SE_CANCEL, 10144, 0x97c40084b072d26bull},
      {MySound::SE_SELECT, 2867, 0x693fc0f9ca572cd0ull},
      {MySound::SE_BOOST, 61741, 0xce837dbb14613890ull},
  };
  // A sound id added without a row here fails this count.
  ASSERT_EQ(std::size(kPinned), static_cast<size_t>(MySound::MAX - 1));
  for (const Pinned& pinned : kPinned) {
    SCOPED_TRACE(clips[pinned.id]->name());
    const auto& samples = clips[pinned.id]->data().samples;
    EXPECT_EQ(samples.size(), pinned.samples);
    EXPECT_EQ(Fingerprint(samples), pinned.fingerprint);
  }
}

TEST_F(SoundsTest, TheSoundTemplateCarriesALoopingSourceAndTheWholeTable) {
  engine::GameObject* object = engine::Instantiate(engine::Resources::Load<engine::Prefab>("Prefab/Other/Sound"));
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->name, "Sound(Clone)");
  auto* source = object->GetComponent<engine::AudioSource>();
  auto* sound = object->GetComponent<MySound>();
  ASSERT_NE(source, nullptr);
  ASSERT_NE(sound, nullptr);
  EXPECT_TRUE(source->loop) << "the music repeats";
  EXPECT_EQ(sound->sounds, content::SoundClipTable());
  // The template's instance has to publish its table and source in these statics, since Play below
  // is called without an object.
  EXPECT_EQ(MySound::sSounds, content::SoundClipTable());
  EXPECT_EQ(MySound::sRefAudio.Get(), source);
  // The object has to outlive a change of scene, or the music would stop with it.
  EXPECT_TRUE(object->IsPersistent());

  MySound::Play(MySound::SE_SELECT, MySound::ONCE);
  MySound::Play(MySound::SE_DECIDE, MySound::CREATE_ONCE);
  // Both modes reach the first list, in the order of the calls, but only CREATE_ONCE is also
  // recorded as a point sound.
  EXPECT_EQ(audio->OneShots(), (std::vector<std::string>{"Sound/SE_SELECT", "Sound/SE_DECIDE"}));
  EXPECT_EQ(audio->PointOneShots(), std::vector<std::string>{"Sound/SE_DECIDE"});
}

}  // namespace
