/*
 * Checks what an AudioSource asks of the audio backend, by playing clips into a recorder and
 * reading back its voices and events. A source has one clip voice, which Play replaces and
 * isPlaying reports, and beside it any number of one-shot voices; Stop, volume changes and the
 * loss of the source act on both kinds. Clips played at a point belong to no source and live on
 * without one. The recorder numbers its voices from 1 in the order they start, and several tests
 * use those numbers directly, so adding a sound in the middle of a test shifts the ones after it.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/audio/Audio.h"
#include "engine/audio/recording/RecordingAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/World.h"

namespace engine {
namespace {

std::shared_ptr<AudioClip> MakeClip(const std::string& name) {
  // As many samples as the sample rate make a clip of one second.
  return std::make_shared<AudioClip>(AudioClipData{name, std::vector<int16_t>(AudioClipData::kSampleRate, 100)});
}

// A world with a recorder as the current backend; sources sit on objects made per test.
class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<RecordingAudioBackend>();
    // The raw pointer is taken before the move, since Audio owns the recorder from then on.
    audio = backend.get();
    Audio::SetBackend(std::move(backend));
    world = std::make_unique<World>();
  }
  void TearDown() override {
    // The world goes first, so that whatever its sources do on their way out still reaches the
    // recorder their voices play on.
    world.reset();
    Audio::SetBackend(nullptr);
  }

  // The object's name matters to the log checks: the messages quote it, and "Sound" is the one
  // they expect.
  AudioSource* MakeSource(const std::string& name = "Sound") {
    return GameObject::Create(name)->AddComponent<AudioSource>();
  }
  // The voice of the latest Play event for a clip.
  int VoiceOf(const std::string& clip) const {
    // Searches from the newest event back, so a clip played twice gives its latest voice, finished
    // or not. It reads the event log, so after ClearEvents earlier voices are not found and the
    // answer is 0.
    const auto& events = audio->Events();
    for (auto it = events.rbegin(); it != events.rend(); ++it)
      if (it->kind == AudioEvent::Kind::Play && it->clip == clip) return it->voice;
    return 0;
  }

  RecordingAudioBackend* audio = nullptr;
  std::unique_ptr<World> world;
  LogRecorder log;
  std::shared_ptr<AudioClip> bgm1 = MakeClip("bgm1");
  std::shared_ptr<AudioClip> bgm2 = MakeClip("bgm2");
  std::shared_ptr<AudioClip> shot = MakeClip("shot");
};

TEST_F(AudioSourceTest, PlayLoopsBySettingAndReplacesItsOwnVoice) {
  AudioSource* source = MakeSource();
  source->clip = bgm1;
  source->loop = true;
  source->setVolume(0.5f);
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(audio->CurrentLoop(), "bgm1");
  EXPECT_FLOAT_EQ(audio->VolumeOf(VoiceOf("bgm1")), 0.5f);

  source->clip = bgm2;
  source->Play();
  EXPECT_EQ(audio->CurrentLoop(), "bgm2");
  EXPECT_EQ(audio->PlayingClips(), std::vector<std::string>{"bgm2"}) << "the old music is replaced, not layered";

  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(audio->CurrentLoop(), "");

  // The loop flag is changed while nothing plays, and the next Play has to pick it up.
  source->loop = false;
  source->Play();
  ASSERT_NE(audio->FindVoice(VoiceOf("bgm2")), nullptr);
  EXPECT_FALSE(audio->FindVoice(VoiceOf("bgm2"))->loop);
  // The recorder has no clock to run a clip out, so the test ends the voice by hand.
  audio->FinishVoice(VoiceOf("bgm2"));
  EXPECT_FALSE(source->isPlaying()) << "a clip that ran out is no longer playing";
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipScaledAndNeverLoop) {
  AudioSource* source = MakeSource();
  source->clip = bgm1;
  source->loop = true;
  source->setVolume(0.8f);
  source->Play();
  source->PlayOneShot(shot, 0.5f);
  source->PlayOneShot(shot);

  EXPECT_EQ(audio->CurrentLoop(), "bgm1") << "one-shots leave the music alone";
  EXPECT_EQ(audio->OneShots(), (std::vector<std::string>{"shot", "shot"}));
  const auto& voices = audio->Voices();
  ASSERT_EQ(voices.size(), 3u);
  // Index 0 is the music. A one-shot's volume is the source's times its own scale: 0.8 * 0.5 =
  // 0.4, and 0.8 * 1 for the shot played without a scale.
  EXPECT_FLOAT_EQ(voices[1].volume, 0.4f);
  EXPECT_FLOAT_EQ(voices[2].volume, 0.8f);
  EXPECT_FALSE(voices[1].loop);
  EXPECT_FALSE(voices[1].atPoint);

  // isPlaying is about the clip voice only.
  audio->FinishVoice(VoiceOf("bgm1"));
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(audio->IsClipPlaying("shot"));
  AudioSource* silent = MakeSource("Other");
  silent->PlayOneShot(shot);
  EXPECT_FALSE(silent->isPlaying());
}

TEST_F(AudioSourceTest, VolumeReachesEveryPlayingVoice) {
  AudioSource* source = MakeSource();
  source->clip = bgm1;
  source->loop = true;
  source->Play();
  source->PlayOneShot(shot, 1.0f);
  source->PlayOneShot(shot, 0.5f);
  source->PlayOneShot(shot, 0.25f);
  // Voice 1 is the music and 2 to 4 are the shots in the order played.
  audio->FinishVoice(4);  // the quarter-scale shot ended
  // With the log emptied here, the loop over the events below sees just what setVolume causes.
  audio->ClearEvents();

  source->setVolume(0.4f);
  EXPECT_FLOAT_EQ(audio->VolumeOf(1), 0.4f);
  EXPECT_FLOAT_EQ(audio->VolumeOf(2), 0.4f);
  // The scale given to PlayOneShot has to be kept with the voice: 0.4 * 0.5 = 0.2. Setting the
  // bare source volume would make this shot as loud as the others.
  EXPECT_FLOAT_EQ(audio->VolumeOf(3), 0.2f);
  for (const AudioEvent& e : audio->Events()) EXPECT_NE(e.voice, 4) << "a finished voice is left alone";

  struct Case {
    float set;
    float expected;
  };
  // Volumes are held to 0..1, infinity included, while NaN is refused and the old value stays. The
  // order of the rows matters: NaN expects the 0.3 set by the row before it.
  const Case cases[] = {{2.0f, 1.0f}, {-1.0f, 0.0f}, {0.3f, 0.3f}, {NAN, 0.3f}, {INFINITY, 1.0f}};
  for (const Case& c : cases) {
    source->setVolume(c.set);
    EXPECT_FLOAT_EQ(source->volume(), c.expected) << c.set;
    EXPECT_FLOAT_EQ(audio->VolumeOf(1), c.expected) << c.set;
  }
  EXPECT_TRUE(log.Contains("NaN"));

  // A loud scale cannot push a voice past full volume; a negative one is silence, not garbage.
  source->setVolume(0.8f);
  // 0.8 * 3 = 2.4 is cut to 1, and 0.8 * -2 is raised to 0. The new voices are at index 4 and 5
  // because the recorder keeps the finished fourth voice in its list.
  source->PlayOneShot(shot, 3.0f);
  source->PlayOneShot(shot, -2.0f);
  EXPECT_FLOAT_EQ(audio->Voices()[4].volume, 1.0f);
  EXPECT_FLOAT_EQ(audio->Voices()[5].volume, 0.0f);
}

TEST_F(AudioSourceTest, StopEndsOnlyThisSourcesVoices) {
  AudioSource* music = MakeSource("Music");
  AudioSource* other = MakeSource("Other");
  music->clip = bgm1;
  music->loop = true;
  music->Play();
  music->PlayOneShot(shot);
  other->PlayOneShot(MakeClip("other-shot"));
  AudioSource::PlayClipAtPoint(MakeClip("boom"), Vector3(0.0f), 1.0f);

  music->Stop();
  // The source's own one-shot stops along with its music; the other source's shot and the point
  // sound go on.
  EXPECT_EQ(audio->PlayingClips(), (std::vector<std::string>{"other-shot", "boom"}));
  music->Stop();  // twice is harmless
  EXPECT_EQ(audio->PlayingClips().size(), 2u);
}

TEST_F(AudioSourceTest, VoicesStopWhenTheSourceGoes) {
  struct Case {
    const char* name;
    std::function<void(World&, GameObject& parent, AudioSource&)> act;
  };
  // Each row is one way for a source to fall silent, whether it is switched off itself, through
  // its parent, or destroyed.
  const Case cases[] = {
      {"disabled", [](World&, GameObject&, AudioSource& s) { s.setEnabled(false); }},
      {"object deactivated", [](World&, GameObject&, AudioSource& s) { s.gameObject().SetActive(false); }},
      {"parent deactivated", [](World&, GameObject& parent, AudioSource&) { parent.SetActive(false); }},
      {"object destroyed",
       [](World& w, GameObject&, AudioSource& s) {
         // Destroy takes effect at the end of a world step, so without the Step the voices would
         // still be playing at the check.
         Destroy(&s.gameObject());
         w.Step();
       }},
      {"component destroyed",
       [](World& w, GameObject&, AudioSource& s) {
         // Here the object stays and loses just its component; the cleanup after the check removes
         // the object with its parent.
         Destroy(&s);
         w.Step();
       }},
      {"destroyed at once", [](World&, GameObject&, AudioSource& s) { DestroyImmediate(&s.gameObject()); }},
  };
  for (const Case& c : cases) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child");
    child->transform().SetParent(&parent->transform(), false);
    AudioSource* source = child->AddComponent<AudioSource>();
    source->clip = bgm1;
    source->loop = true;
    source->Play();
    source->PlayOneShot(shot);
    // Exactly two also shows that nothing is left playing from the row before.
    ASSERT_EQ(audio->PlayingClips().size(), 2u) << c.name;

    // Some rows destroy the source, so after this call the checks look at the recorder and leave
    // the source pointer alone.
    c.act(*world, *parent, *source);
    EXPECT_TRUE(audio->PlayingClips().empty()) << c.name;
    // The child goes with its parent, so this cleans up after every row, including those where the
    // child is already gone.
    DestroyImmediate(parent);
  }
}

TEST_F(AudioSourceTest, DisabledSourceRefusesToPlay) {
  AudioSource* source = MakeSource();
  source->clip = bgm1;
  source->setEnabled(false);
  source->Play();
  source->PlayOneShot(shot);
  EXPECT_TRUE(audio->Voices().empty());
  // Both refusals are logged, one for Play and one for PlayOneShot.
  EXPECT_EQ(log.Count("disabled or inactive"), 2);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWheneverTheSourceComesOn) {
  std::shared_ptr<AudioClip> music = bgm1;
  // The builder sets the clip and the flag after AddComponent returns, so playing must wait until
  // the builder is done; started inside AddComponent, it would find no clip.
  Prefab withMusic("Music", [music](GameObject& g) {
    auto* s = g.AddComponent<AudioSource>();
    s->clip = music;
    s->loop = true;
    s->playOnAwake = true;
  });
  GameObject* g = Instantiate(withMusic);
  EXPECT_EQ(audio->CurrentLoop(), "bgm1");
  g->SetActive(false);
  EXPECT_EQ(audio->CurrentLoop(), "");
  g->SetActive(true);
  EXPECT_EQ(audio->CurrentLoop(), "bgm1");
  // One play came from Instantiate and one from switching the object back on.
  EXPECT_EQ(audio->PlayCount("bgm1"), 2);

  Prefab quiet("Quiet", [music](GameObject& q) { q.AddComponent<AudioSource>()->clip = music; });
  // PlayCount works from the event log, so clearing it drops the two plays above.
  audio->ClearEvents();
  Instantiate(quiet);
  EXPECT_EQ(audio->PlayCount("bgm1"), 0) << "playOnAwake is off by default";
}

TEST_F(AudioSourceTest, ClipAtPointOutlivesItsCaller) {
  AudioSource* caller = MakeSource("Enemy");
  caller->clip = bgm1;
  caller->Play();
  AudioSource::PlayClipAtPoint(shot, Vector3(1.0f, 2.0f, 3.0f), 0.7f);
  // The caller's own music has to end with it, which leaves the shot as the one clip playing.
  Destroy(&caller->gameObject());
  world->Step();

  EXPECT_EQ(audio->PlayingClips(), std::vector<std::string>{"shot"});
  EXPECT_EQ(audio->PointOneShots(), std::vector<std::string>{"shot"});
  const auto* voice = audio->FindVoice(VoiceOf("shot"));
  ASSERT_NE(voice, nullptr);
  EXPECT_TRUE(voice->atPoint);
  EXPECT_FALSE(voice->loop);
  EXPECT_FLOAT_EQ(voice->volume, 0.7f);
  EXPECT_EQ(voice->position, Vector3(1.0f, 2.0f, 3.0f));

  // It needs no world at all, and it lives through the world's end.
  world.reset();
  AudioSource::PlayClipAtPoint(shot, Vector3(0.0f), 2.0f);
  // Two entries, as the first shot was never finished and the end of the world did not stop it.
  EXPECT_EQ(audio->PlayingClips(), (std::vector<std::string>{"shot", "shot"}));
  // The requested volume of 2 is cut to 1 here as well, with no source involved.
  EXPECT_FLOAT_EQ(audio->Voices().back().volume, 1.0f);
}

TEST_F(AudioSourceTest, MissingClipsAreLoggedAndSilent) {
  AudioSource* source = MakeSource();
  source->Play();
  source->PlayOneShot(nullptr);
  AudioSource::PlayClipAtPoint(nullptr, Vector3(0.0f), 1.0f);
  source->PlayOneShot(shot, NAN);
  EXPECT_TRUE(log.Contains("Play on \"Sound\" with no clip"));
  EXPECT_TRUE(log.Contains("PlayOneShot on \"Sound\" with no clip"));
  EXPECT_TRUE(log.Contains("PlayClipAtPoint with no clip"));
  ASSERT_EQ(audio->Voices().size(), 1u) << "only the NaN-scaled shot plays, at a sane volume";
  // A NaN scale counts as 1, and the source is still at its starting volume of 1.
  EXPECT_FLOAT_EQ(audio->Voices()[0].volume, 1.0f);
}

TEST_F(AudioSourceTest, VoicesOfAnOldBackendNeverReachTheNewOne) {
  AudioSource* source = MakeSource();
  source->clip = bgm1;
  source->loop = true;
  source->Play();
  source->PlayOneShot(shot);

  auto next = std::make_unique<RecordingAudioBackend>();
  RecordingAudioBackend* fresh = next.get();
  Audio::SetBackend(std::move(next));
  // The fixture's pointer has to follow the change, because VoiceOf reads through it.
  audio = fresh;
  // Someone else's sound takes voice 1 in the new backend.
  AudioSource* other = MakeSource("Other");
  other->clip = bgm2;
  other->loop = true;
  other->Play();
  ASSERT_EQ(VoiceOf("bgm2"), 1);

  // The source still remembers voice 1 from the old backend, and voice 1 is now playing the other
  // music. Going by the number alone, it would report that as its own, turn it down to 0.1 and
  // stop it.
  EXPECT_FALSE(source->isPlaying()) << "an id from the old backend means nothing now";
  source->setVolume(0.1f);
  source->Stop();
  EXPECT_TRUE(other->isPlaying());
  EXPECT_FLOAT_EQ(fresh->VolumeOf(1), 1.0f);

  // Playing again loads the clip into the new backend first.
  fresh->ClearEvents();
  source->Play();
  ASSERT_GE(fresh->Events().size(), 2u);
  EXPECT_EQ(fresh->Events()[0].kind, AudioEvent::Kind::Load);
  EXPECT_EQ(fresh->Events()[0].clip, "bgm1");
  // Both loops are running now, and the one started last is the one expected here.
  EXPECT_EQ(fresh->CurrentLoop(), "bgm1");
}

}  // namespace
}  // namespace engine
