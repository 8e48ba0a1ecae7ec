#include <SDL2/SDL_mixer.h>
#include <stdlib.h>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/sdl_mixer/SdlMixerBackend.h"
#include "engine/audio/synth/SoundSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Synthesised clips through sources into the real mixer, on SDL's dummy driver (it runs the
// mixer without a sound card). Every clip is long enough that none ends during a test.
class SdlPlaybackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The clips meet a recorder first, so the mixer must not be handed the recorder's ids.
    Audio::SetBackend(nullptr);
    MusicVoice tune;
    tune.notes = "C4 E4 G4 C5 G4 E4 C4 R";
    music = std::make_shared<AudioClip>(SoundSynth::Render(MusicRecipe{"music", 120.0f, {tune}, true}));
    SoundLayer rumble;
    rumble.waveform = Waveform::Noise;
    rumble.startFrequency = 2000;
    rumble.endFrequency = 100;
    rumble.duration = 10;
    rumble.lowPass = 1200;
    effect = std::make_shared<AudioClip>(SoundSynth::Render(SoundRecipe{"effect", {rumble}}));
    ASSERT_NE(effect->BackendId(), 0);

    auto mixer = SdlMixerBackend::Open();
    if (!mixer) GTEST_SKIP() << "no audio device, not even SDL's dummy driver, can be opened here";
    Audio::SetBackend(std::move(mixer));
    world = std::make_unique<World>();
    source = GameObject::Create("Sound")->AddComponent<AudioSource>();
    source->clip = music;
    source->loop = true;
  }
  void TearDown() override {
    world.reset();
    Audio::SetBackend(nullptr);  // closes the mixer for the next test
  }

  std::shared_ptr<AudioClip> music, effect;
  std::unique_ptr<World> world;
  AudioSource* source = nullptr;
};

TEST_F(SdlPlaybackTest, SourcePlaysSynthesisedClipsOnTheMixer) {
  EXPECT_FLOAT_EQ(music->length(), 4.0f);
  source->setVolume(0.5f);
  source->Play();
  ASSERT_TRUE(source->isPlaying());
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_EQ(Mix_Volume(0, -1), 64);

  source->PlayOneShot(effect, 0.5f);
  AudioSource::PlayClipAtPoint(effect, Vector3(0.0f), 1.0f);
  EXPECT_EQ(Mix_Playing(-1), 3);
  EXPECT_EQ(Mix_Volume(1, -1), 32) << "the one-shot at the source's volume times its scale";

  source->setVolume(1.0f);
  EXPECT_EQ(Mix_Volume(0, -1), 128);
  EXPECT_EQ(Mix_Volume(1, -1), 64);
  EXPECT_EQ(Mix_Volume(2, -1), 128) << "the free-standing sound is nobody's to turn up";

  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(Mix_Playing(0), 0);
  EXPECT_EQ(Mix_Playing(1), 0);
  EXPECT_EQ(Mix_Playing(2), 1);
}

TEST_F(SdlPlaybackTest, DestroyedSourceFallsSilent) {
  source->Play();
  source->PlayOneShot(effect);
  ASSERT_EQ(Mix_Playing(-1), 2);
  Destroy(&source->gameObject());
  world->Step();
  EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
}  // namespace engine
