/*
 * Drives MySound through its static functions and checks which clips start, how loud they are and
 * when a call stays silent. The fixture registers small clips, instantiates an object with an
 * AudioSource and a MySound, and keeps pointers to both. Results are read from the recording audio
 * backend (play counts, events, voices) and from the captured log. The clip table, volume, locks
 * and source reference are static in MySound, so they outlive the object, and some tests destroy
 * it or call Reset to see what remains. Time moves only through Step, at 60 frames to the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/recording/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "game/core/MySound.h"
#include "tests/support/GameFixture.h"

namespace {

using game::MySound;

// A sound object as the template makes it, but with tiny clips of our own ("Test/Sound/<id>"),
// so the rules are tested apart from the synthesised set.
class MySoundTest : public testsupport::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Ids index the table directly, so it has MAX entries and slot 0 keeps an empty name. The
    // silent-id test relies on that gap.
    std::vector<std::string> table(MySound::MAX);
    for (int id = 1; id < MySound::MAX; ++id) {
      table[id] = ClipOf(id);
      engine::AudioClip::Register(table[id], [] { return engine::AudioClipData{"", std::vector<int16_t>(441, 1000)}; });
    }
    // The table is captured by copy, so the builder does not depend on this function's local. It
    // is filled in after the component is added, which works inside a prefab; a MySound added
    // straight to a live object publishes an empty table, as the last test shows.
    engine::Prefab prefab("Sound", [table](engine::GameObject& root) {
      root.AddComponent<engine::AudioSource>()->loop = true;
      root.AddComponent<MySound>()->sounds = table;
    });
    soundObject = engine::Instantiate(prefab);
    source = soundObject->GetComponent<engine::AudioSource>();
    sound = soundObject->GetComponent<MySound>();
  }
  void TearDown() override {
    // The time scale is global. One test freezes it, and a value left at 0 would stop the clock
    // for whatever runs next.
    engine::Time::setTimeScale(1.0f);
    GameFixture::TearDown();
  }

  static std::string ClipOf(int id) { return "Test/Sound/" + std::to_string(id); }
  int Plays(int id) const { return audio->PlayCount(ClipOf(id)); }

  engine::GameObject* soundObject = nullptr;
  engine::AudioSource* source = nullptr;
  MySound* sound = nullptr;
};

// Both calls for an id fall in the same frame, so a locked sound is counted once and an unlocked
// one twice. Music is started with one-shot menus here too, which shows that the id, not the menu,
// decides about the lock.
TEST_F(MySoundTest, OnlyExplosionsAndHitsOtherThanTheBossExplosionAreLocked) {
  for (MySound::SOUND_MENU menu : {MySound::ONCE, MySound::CREATE_ONCE}) {
    for (int id = MySound::BGM_01; id < MySound::MAX; ++id) {
      SCOPED_TRACE("id " + std::to_string(id) + (menu == MySound::ONCE ? " ONCE" : " CREATE_ONCE"));
      const bool locked = id == MySound::SE_EXPLOSION_ZAKO || id == MySound::SE_EXPLOSION_BOSS_CHILD ||
                          id == MySound::SE_EXPLOSION_BOSS_JIKI || id == MySound::SE_HIT_VALCAN ||
                          id == MySound::SE_HIT_LASER || id == MySound::SE_HIT_LAUNCHAR;
      // Counts start again for each id; otherwise the CREATE_ONCE round would add to the plays of
      // the ONCE round.
      audio->ClearEvents();
      MySound::Play(static_cast<MySound::SOUND_LIST>(id), menu);
      MySound::Play(static_cast<MySound::SOUND_LIST>(id), menu);
      EXPECT_EQ(Plays(id), locked ? 1 : 2);
    }
    // 31 frames are about 0.517 s, just over the half second, so the six locked ids can sound
    // again in the next round.
    Step(31);  // the locks of the first round run out
  }
}

TEST_F(MySoundTest, ALockLastsHalfASecondOfGameTimeAndHoldsWhileTimeStands) {
  MySound::Play(MySound::SE_EXPLOSION_ZAKO, MySound::CREATE_ONCE);
  MySound::Play(MySound::SE_HIT_LASER, MySound::ONCE);
  Step(29);  // 0.483 s
  MySound::Play(MySound::SE_EXPLOSION_ZAKO, MySound::CREATE_ONCE);
  EXPECT_EQ(Plays(MySound::SE_EXPLOSION_ZAKO), 1);

  // Frame time is 0 while the game is frozen: the lock does not run down.
  engine::Time::setTimeScale(0.0f);
  // 120 frames would be two seconds at normal speed, four times the lock, so a lock that ignored
  // the time scale would have run out here.
  Step(120);
  MySound::Play(MySound::SE_EXPLOSION_ZAKO, MySound::CREATE_ONCE);
  MySound::Play(MySound::SE_HIT_LASER, MySound::ONCE);
  EXPECT_EQ(Plays(MySound::SE_EXPLOSION_ZAKO), 1);
  EXPECT_EQ(Plays(MySound::SE_HIT_LASER), 1);

  engine::Time::setTimeScale(1.0f);
  // 29 frames before the freeze and 2 after it make 31, or 0.517 s; the frozen 120 add nothing.
  Step(2);  // 0.517 s of game time in all
  MySound::Play(MySound::SE_EXPLOSION_ZAKO, MySound::CREATE_ONCE);
  MySound::Play(MySound::SE_HIT_LASER, MySound::ONCE);
  EXPECT_EQ(Plays(MySound::SE_EXPLOSION_ZAKO), 2);
  EXPECT_EQ(Plays(MySound::SE_HIT_LASER), 2);
  // Each lock is its own: a fresh play locks again.
  MySound::Play(MySound::SE_EXPLOSION_ZAKO, MySound::CREATE_ONCE);
  EXPECT_EQ(Plays(MySound::SE_EXPLOSION_ZAKO), 2);
}

TEST_F(MySoundTest, LoopReplacesTheMusicAndStopSilencesIt) {
  MySound::Play(MySound::BGM_01, MySound::LOOP);
  EXPECT_EQ(audio->CurrentLoop(), ClipOf(MySound::BGM_01));

  // A one-shot is started between the two pieces, to show that changing the music does not cut it
  // off.
  MySound::Play(MySound::SE_DECIDE, MySound::ONCE);
  MySound::Play(MySound::BGM_02, MySound::LOOP);
  EXPECT_EQ(audio->CurrentLoop(), ClipOf(MySound::BGM_02));
  EXPECT_FALSE(audio->IsClipPlaying(ClipOf(MySound::BGM_01))) << "the stage music was replaced";
  EXPECT_TRUE(audio->IsClipPlaying(ClipOf(MySound::SE_DECIDE))) << "one-shots are not the music";

  // Music is never locked, not even the same piece again at once.
  MySound::Play(MySound::BGM_02, MySound::LOOP);
  EXPECT_EQ(Plays(MySound::BGM_02), 2);

  MySound::Stop();
  EXPECT_EQ(audio->CurrentLoop(), "");
  // Stop ends the one-shot as well as the music, since both play through the shared source.
  EXPECT_TRUE(audio->PlayingClips().empty());
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(MySoundTest, CreateOnceIsAFreeStandingSoundAtTheOrigin) {
  // The object is moved off the origin so that a voice at zero proves CREATE_ONCE does not use the
  // object's position.
  soundObject->transform().setPosition({3.0f, 4.0f, 5.0f});
  MySound::Play(MySound::SE_UNION, MySound::CREATE_ONCE);
  MySound::Play(MySound::SE_CHANGE, MySound::ONCE);
  ASSERT_EQ(audio->PointOneShots(), std::vector<std::string>{ClipOf(MySound::SE_UNION)});
  const auto& voices = audio->Voices();
  // Voices are listed in the order they started: 0 is SE_UNION, 1 is SE_CHANGE. The size is
  // asserted because the next lines index them.
  ASSERT_EQ(voices.size(), 2u);
  EXPECT_TRUE(voices[0].atPoint);
  EXPECT_EQ(voices[0].position, engine::Vector3(0.0f));
  EXPECT_FALSE(voices[1].atPoint);

  // Stopping the shared source leaves the free-standing sound alone, and so does losing the object.
  MySound::Stop();
  EXPECT_TRUE(audio->IsClipPlaying(ClipOf(MySound::SE_UNION)));
  EXPECT_FALSE(audio->IsClipPlaying(ClipOf(MySound::SE_CHANGE)));
  engine::DestroyImmediate(soundObject);
  EXPECT_TRUE(audio->IsClipPlaying(ClipOf(MySound::SE_UNION)));

  // Without its source only free-standing sounds can play; nothing breaks.
  audio->ClearEvents();
  MySound::Play(MySound::SE_SELECT, MySound::ONCE);
  MySound::Play(MySound::BGM_01, MySound::LOOP);
  MySound::Stop();
  EXPECT_EQ(Plays(MySound::SE_SELECT) + Plays(MySound::BGM_01), 0);
  // The static clip table outlives the object, so a free-standing sound still finds its clip.
  MySound::Play(MySound::SE_POWER_UP, MySound::CREATE_ONCE);
  EXPECT_EQ(Plays(MySound::SE_POWER_UP), 1);
}

TEST_F(MySoundTest, VolumeLevelsScaleEverySoundAndAreClampedToTheSettingsRange) {
  // One volume level, the volume it must give and whether it must be logged. Volume is the level
  // divided by 10 after clamping to 0..10: level 3 gives 0.3, while 15 becomes 10 and gives 1.0
  // with a log line.
  struct Case {
    int level;
    float volume;
    bool logged;
  };
  for (const Case& c : {Case{5, 0.5f, false}, Case{10, 1.0f, false}, Case{0, 0.0f, false}, Case{3, 0.3f, false},
                        Case{15, 1.0f, true}, Case{-2, 0.0f, true}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    log.Clear();
    audio->ClearEvents();
    MySound::setVolume(c.level);
    EXPECT_FLOAT_EQ(MySound::sVolume, c.volume);
    // The comparison works both ways: a level inside the range must not be logged.
    EXPECT_EQ(log.Contains("sound level " + std::to_string(c.level)), c.logged);

    // None of these three ids is locked, so they can sound again in the next case without a Step
    // in between.
    MySound::Play(MySound::SE_SELECT, MySound::ONCE);
    MySound::Play(MySound::SE_POWER_UP, MySound::CREATE_ONCE);
    MySound::Play(MySound::BGM_01, MySound::LOOP);
    std::vector<float> volumes;
    for (const engine::AudioEvent& event : audio->Events())
      if (event.kind == engine::AudioEvent::Kind::Play) volumes.push_back(event.volume);
    // Three plays are expected even at level 0: a silent level still starts the sounds, at volume
    // 0.
    ASSERT_EQ(volumes.size(), 3u);
    for (float volume : volumes) EXPECT_FLOAT_EQ(volume, c.volume);
    EXPECT_FLOAT_EQ(source->volume(), c.volume);
  }
}

TEST_F(MySoundTest, IdsOutsideTheTableAndEmptyEntriesAreSilent) {
  audio->ClearEvents();
  for (int id : {0, -1, 26, 1000})
    for (MySound::SOUND_MENU menu : {MySound::ONCE, MySound::LOOP, MySound::CREATE_ONCE})
      MySound::Play(static_cast<MySound::SOUND_LIST>(id), menu);
  // The id is valid here, so only the unknown menu value can keep it silent.
  MySound::Play(MySound::SE_SELECT, static_cast<MySound::SOUND_MENU>(7));
  EXPECT_TRUE(audio->Events().empty());

  // A clip missing from the resources is logged by them and stays silent.
  MySound::sSounds[MySound::SE_CANCEL] = "Test/Sound/missing";
  // The name went straight into the static table. It needs no putting back, because the next
  // fixture's object publishes its own table.
  MySound::Play(MySound::SE_CANCEL, MySound::ONCE);
  EXPECT_TRUE(audio->Events().empty());
  EXPECT_TRUE(log.Contains("Test/Sound/missing"));
}

TEST_F(MySoundTest, BeforeASoundObjectExistsEverythingIsSilent) {
  // Destroying the object is not enough, because the table would stay and CREATE_ONCE would still
  // play. Reset clears the static state as well.
  engine::DestroyImmediate(soundObject);
  MySound::Reset();
  audio->ClearEvents();
  MySound::Play(MySound::BGM_01, MySound::LOOP);
  MySound::Play(MySound::SE_EXPLOSION_BOSS, MySound::CREATE_ONCE);
  MySound::Stop();
  EXPECT_TRUE(audio->Events().empty());
}

TEST_F(MySoundTest, TheSoundObjectPublishesItselfAndResetsTheVolumeAndLocks) {
  // Volume and one lock are moved off their starting values first, so that the checks below can
  // tell a reset from values that never changed.
  MySound::setVolume(8);
  MySound::Play(MySound::SE_HIT_VALCAN, MySound::ONCE);
  engine::DestroyImmediate(soundObject);

  engine::GameObject* next = engine::GameObject::Create("Sound(Clone)");
  auto* nextSource = next->AddComponent<engine::AudioSource>();
  next->AddComponent<MySound>();  // an empty table, so the earlier one is gone with it
  EXPECT_TRUE(next->IsPersistent());
  EXPECT_EQ(MySound::sRefAudio.Get(), nextSource);
  // 0.5 is level 5, not the 0.8 set above.
  EXPECT_FLOAT_EQ(MySound::sVolume, 0.5f);
  for (float remaining : MySound::rockTimes) EXPECT_EQ(remaining, 0.0f);
  EXPECT_TRUE(MySound::sSounds.empty());
  EXPECT_TRUE(log.Contains("clip table has 0 entries"));
}

}  // namespace
