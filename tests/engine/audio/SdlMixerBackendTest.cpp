/*
 * Tests the SDL_mixer backend in three parts. The conversion tests call static functions and need
 * no audio device. The fixture tests open a mixer on SDL's dummy driver and check how voice
 * numbers map to mixer channels, which are reused while voice numbers are not. The last test
 * covers a driver that can't be opened. The driver is chosen by an environment variable that the
 * whole process shares, so it must be set before each Open that depends on it.
 */
#include "engine/audio/sdl_mixer/SdlMixerBackend.h"

#include <SDL2/SDL_mixer.h>
#include <stdlib.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/audio/sdl_mixer/CreateSdlMixerBackend.h"
#include "engine/core/Debug.h"

namespace engine {
namespace {

TEST(SdlMixerConversionTest, MonoToStereoDuplicatesEachSample) {
  const std::vector<int16_t> mono = {100, -200, 32767, -32768};
  std::vector<Uint8> out;
  std::string error;
  ASSERT_TRUE(SdlMixerBackend::ConvertClip(mono, AudioClipData::kSampleRate, AUDIO_S16SYS, 2, out, error)) << error;
  // Four samples on two channels make eight values of two bytes, 16 bytes in all.
  ASSERT_EQ(out.size(), mono.size() * 2 * sizeof(int16_t));
  std::vector<int16_t> stereo(mono.size() * 2);
  std::memcpy(stereo.data(), out.data(), out.size());
  EXPECT_EQ(stereo, (std::vector<int16_t>{100, 100, -200, -200, 32767, 32767, -32768, -32768}));
}

TEST(SdlMixerConversionTest, SameFormatIsCopiedAsIs) {
  const std::vector<int16_t> mono = {1, 2, 3};
  std::vector<Uint8> out;
  std::string error;
  ASSERT_TRUE(SdlMixerBackend::ConvertClip(mono, AudioClipData::kSampleRate, AUDIO_S16SYS, 1, out, error)) << error;
  ASSERT_EQ(out.size(), 6u);
  EXPECT_EQ(std::memcmp(out.data(), mono.data(), out.size()), 0);
}

TEST(SdlMixerConversionTest, OtherRatesAndFormatsGiveWholeFrames) {
  struct Case {
    int frequency;
    SDL_AudioFormat format;
    int channels;
  };
  const Case cases[] = {
      {48000, AUDIO_S16SYS, 2},
      {22050, AUDIO_F32SYS, 2},
      {44100, AUDIO_F32SYS, 6},
  };
  const std::vector<int16_t> second(AudioClipData::kSampleRate, 1000);
  for (const Case& c : cases) {
    std::vector<Uint8> out;
    std::string error;
    ASSERT_TRUE(SdlMixerBackend::ConvertClip(second, c.frequency, c.format, c.channels, out, error)) << error;
    // A frame holds one sample per channel, so six channels of 32-bit floats take 24 bytes. A
    // buffer ending inside a frame would shift the channels of whatever follows.
    const size_t frameBytes = SDL_AUDIO_BITSIZE(c.format) / 8 * static_cast<size_t>(c.channels);
    EXPECT_EQ(out.size() % frameBytes, 0u) << c.frequency;
    // One second of sound stays about one second long.
    const double frames = static_cast<double>(out.size() / frameBytes);
    // One percent leaves room for the resampler's rounding: at 48000 Hz, 480 frames either way.
    EXPECT_NEAR(frames, c.frequency, c.frequency * 0.01) << c.frequency;
  }
}

TEST(SdlMixerConversionTest, EmptyClipConvertsToNothing) {
  // The buffer starts with old bytes, so the test also shows that a conversion replaces its
  // contents and doesn't add to them.
  std::vector<Uint8> out = {1, 2};
  std::string error;
  ASSERT_TRUE(SdlMixerBackend::ConvertClip({}, 48000, AUDIO_S16SYS, 2, out, error)) << error;
  EXPECT_TRUE(out.empty());
}

TEST(SdlMixerConversionTest, VolumeMapsToMixerRange) {
  struct Case {
    float volume;
    int expected;
  };
  // The mixer's scale runs from 0 to 128, so 0.25 becomes 32. Values outside 0 to 1, infinities
  // included, go to the nearer end, and NaN becomes silence.
  const Case cases[] = {{0.0f, 0},   {1.0f, 128}, {0.5f, 64},      {0.25f, 32},   {-1.0f, 0},
                        {2.0f, 128}, {NAN, 0},    {INFINITY, 128}, {-INFINITY, 0}};
  for (const Case& c : cases) EXPECT_EQ(SdlMixerBackend::MixerVolume(c.volume), c.expected) << c.volume;
}

// The dummy driver plays nothing but runs the mixer, so voices behave as on a real device.
class SdlMixerBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads this variable when audio starts, so it has to be set before Open.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    backend = SdlMixerBackend::Open();
    // Skipping in SetUp also keeps the test body from running, so the tests can use the backend
    // without checking it for null.
    if (!backend) GTEST_SKIP() << "no audio device, not even SDL's dummy driver, can be opened here";
    // Ten seconds: long enough that nothing ends by itself during a test.
    AudioClipData clip{"long", std::vector<int16_t>(AudioClipData::kSampleRate * 10, 500)};
    longClip = backend->LoadClip(clip);
    ASSERT_NE(longClip, 0);
  }

  std::unique_ptr<SdlMixerBackend> backend;
  int longClip = 0;
};

TEST_F(SdlMixerBackendTest, PlayStopAndVolume) {
  const int voice = backend->Play(longClip, 0.5f, false);
  ASSERT_NE(voice, 0);
  EXPECT_TRUE(backend->IsPlaying(voice));
  // The first free channel is channel 0.
  EXPECT_EQ(Mix_Volume(0, -1), 64);
  backend->SetVolume(voice, 0.25f);
  // Passing -1 makes Mix_Volume report the channel's volume without changing it; 0.25 of 128 is
  // 32.
  EXPECT_EQ(Mix_Volume(0, -1), 32);

  backend->Stop(voice);
  EXPECT_FALSE(backend->IsPlaying(voice));
}

TEST_F(SdlMixerBackendTest, StaleVoiceDoesNotReachTheChannelsNextSound) {
  const int first = backend->Play(longClip, 1.0f, false);
  backend->Stop(first);
  const int second = backend->Play(longClip, 1.0f, true);  // same channel, reused
  ASSERT_NE(second, 0);
  EXPECT_NE(second, first);
  EXPECT_FALSE(backend->IsPlaying(first));

  // The old voice once had channel 0, which now plays the second sound. If voices were looked up
  // by channel alone, these calls would stop the loop or set its volume to 0.
  backend->Stop(first);
  backend->SetVolume(first, 0.0f);
  EXPECT_TRUE(backend->IsPlaying(second)) << "stopping the old voice must not stop the new one";
  EXPECT_EQ(Mix_Volume(0, -1), 128) << "nor change its volume";
}

TEST_F(SdlMixerBackendTest, AllChannelsBusyGivesNoVoice) {
  std::vector<int> voices;
  for (int i = 0; i < SdlMixerBackend::kChannels; ++i) {
    const int voice = backend->Play(longClip, 1.0f, false);
    ASSERT_NE(voice, 0) << i;
    voices.push_back(voice);
  }
  // The recorder starts after the channels are filled, so the message it finds comes from the one
  // play that was refused.
  LogRecorder log;
  EXPECT_EQ(backend->Play(longClip, 1.0f, false), 0);
  EXPECT_TRUE(log.Contains("no free channel"));

  backend->StopAll();
  for (int voice : voices) EXPECT_FALSE(backend->IsPlaying(voice));
  // StopAll has to free the channels as well as end the voices, or this play would be refused too.
  EXPECT_NE(backend->Play(longClip, 1.0f, false), 0);
}

TEST_F(SdlMixerBackendTest, BadIdsAndEmptyClipsPlayNothing) {
  // An empty clip loads and gets a real id, so loading it doesn't count as a failure; only playing
  // it gives 0.
  const int empty = backend->LoadClip({"empty", {}});
  EXPECT_NE(empty, 0);
  EXPECT_EQ(backend->Play(empty, 1.0f, false), 0);
  for (int bad : {0, -1, 999}) EXPECT_EQ(backend->Play(bad, 1.0f, false), 0);
  // Nothing has played yet in this test, so each of these numbers is unknown, and the huge one
  // must not be used as an index.
  for (int voice : {0, -1, 5, 1 << 30}) {
    EXPECT_FALSE(backend->IsPlaying(voice));
    backend->Stop(voice);
    backend->SetVolume(voice, 1.0f);
  }
}

TEST_F(SdlMixerBackendTest, OnlyOneMixerAtATime) {
  LogRecorder log;
  // The fixture already holds the mixer, so a second Open has to return null and leave the first
  // one working.
  EXPECT_EQ(SdlMixerBackend::Open(), nullptr);
  EXPECT_TRUE(log.Contains("already open"));
  // The old backend must be destroyed before the next Open, since its destructor is what releases
  // the device.
  backend.reset();
  auto again = SdlMixerBackend::Open();
  EXPECT_NE(again, nullptr) << "closing frees the device for the next one";
}

TEST(SdlMixerOpenTest, MissingDriverReturnsNullWithAReason) {
  // This test doesn't use the fixture, so no mixer is open and SDL has to look up the named driver
  // afresh.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  LogRecorder log;
  EXPECT_EQ(CreateSdlMixerBackend(), nullptr);
  EXPECT_TRUE(log.Contains("audio: cannot"));
  // The variable outlives this test, so the dummy driver is put back for whatever runs later in
  // the same process.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace engine
