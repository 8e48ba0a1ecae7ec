/*
 * Checks the silent backend twice, first through its own calls and then through AudioSource as a
 * game uses it. Clips load with distinct ids, yet a play returns voice 0, so code above it has to
 * take 0 as an ordinary answer.
 */
#include "engine/audio/null/NullAudioBackend.h"

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

TEST(NullAudioBackendTest, AcceptsClipsButNeverGivesAVoice) {
  NullAudioBackend audio;
  const int first = audio.LoadClip({"a", std::vector<int16_t>(10, 0)});
  const int second = audio.LoadClip({"b", {}});
  EXPECT_NE(first, 0) << "0 would read as a clip the mixer refused";
  EXPECT_NE(second, 0);
  EXPECT_NE(first, second);
  EXPECT_EQ(audio.Play(first, 1.0f, true), 0);
  EXPECT_EQ(audio.Play(first, 1.0f, false), 0);
  EXPECT_EQ(audio.PlayAt(second, 1.0f, Vector3(1.0f, 0.0f, 2.0f)), 0);
  // No voice was ever given out, so these numbers are all unknown and the calls must simply do
  // nothing.
  for (int voice : {0, 1, 2, -1}) {
    audio.SetVolume(voice, 0.5f);
    audio.Stop(voice);
    EXPECT_FALSE(audio.IsPlaying(voice)) << voice;
  }
  audio.StopAll();
}

// What the game does with sound, through a source, on the null backend: it all stays quiet and
// nothing is reported as wrong.
TEST(NullAudioBackendTest, SourcesPlayQuietlyAndReportNothing) {
  Audio::SetBackend(std::make_unique<NullAudioBackend>());
  {
    // The inner block ends the world and this clip reference before the backend is replaced below.
    LogRecorder log;
    World world;
    auto clip = std::make_shared<AudioClip>(AudioClipData{"bgm", std::vector<int16_t>(100, 5)});
    AudioSource* source = GameObject::Create("Sound")->AddComponent<AudioSource>();
    source->clip = clip;
    source->loop = true;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    // A refused play returns 0 each time; if the source reported that as an error, this loop would
    // add a thousand lines to the log count checked below.
    for (int i = 0; i < 1000; ++i) source->PlayOneShot(clip, 0.5f);
    source->setVolume(0.25f);
    AudioSource::PlayClipAtPoint(clip, Vector3(0.0f), 1.0f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(log.Count("audio:"), 0);
  }
  Audio::SetBackend(nullptr);
}

}  // namespace
}  // namespace engine
