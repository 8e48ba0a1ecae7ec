/*
 * Checks the backend other tests use to see what a game did with sound. It keeps two records:
 * events, a log of the calls made, and voices, the state of each play. Questions such as OneShots
 * and PlayCount are answered from the events, while PlayingClips and CurrentLoop are answered from
 * the voices, so ClearEvents empties the first group and leaves the second alone. Both records are
 * bounded, which the long run checks.
 */
#include <gtest/gtest.h>

#include "engine/audio/recording/RecordingAudioBackend.h"

namespace engine {
namespace {

using Kind = AudioEvent::Kind;

// The tests look at names, ids and states and not at the sound, so ten silent samples are enough.
AudioClipData Clip(const std::string& name) { return AudioClipData{name, std::vector<int16_t>(10, 0)}; }

TEST(RecordingAudioBackendTest, RecordsEveryCallWithClipNames) {
  RecordingAudioBackend audio;
  const int shot = audio.LoadClip(Clip("Sound/Shot"));
  const int bgm = audio.LoadClip(Clip("Sound/Bgm"));
  EXPECT_EQ(shot, 1);
  EXPECT_EQ(bgm, 2);

  // Voices are numbered apart from clips and also start at 1, which leaves 0 free to mean that
  // nothing plays.
  const int v1 = audio.Play(shot, 0.5f, false);
  const int v2 = audio.Play(bgm, 1.0f, true);
  EXPECT_EQ(v1, 1);
  EXPECT_EQ(v2, 2);
  audio.SetVolume(v2, 0.25f);
  audio.Stop(v1);
  audio.StopAll();

  const auto& events = audio.Events();
  ASSERT_EQ(events.size(), 7u);
  // Events stand in call order: loads at 0 and 1, plays at 2 and 3, then volume, stop and stop-all
  // at 4 to 6.
  EXPECT_EQ(events[0].kind, Kind::Load);
  EXPECT_EQ(events[0].clip, "Sound/Shot");
  EXPECT_EQ(events[2].kind, Kind::Play);
  EXPECT_EQ(events[2].clip, "Sound/Shot");
  EXPECT_EQ(events[2].voice, 1);
  EXPECT_FLOAT_EQ(events[2].volume, 0.5f);
  EXPECT_FALSE(events[2].loop);
  EXPECT_EQ(events[3].clip, "Sound/Bgm");
  EXPECT_TRUE(events[3].loop);
  EXPECT_EQ(events[4].kind, Kind::SetVolume);
  // SetVolume gets just a voice number, so the clip name has to come from what the backend stored
  // when that voice started.
  EXPECT_EQ(events[4].clip, "Sound/Bgm");
  EXPECT_FLOAT_EQ(events[4].volume, 0.25f);
  EXPECT_EQ(events[5].kind, Kind::Stop);
  EXPECT_EQ(events[5].voice, 1);
  EXPECT_EQ(events[5].clip, "Sound/Shot");
  EXPECT_EQ(events[6].kind, Kind::StopAll);

  audio.ClearEvents();
  EXPECT_TRUE(audio.Events().empty());
}

TEST(RecordingAudioBackendTest, VoicesPlayUntilStoppedOrFinished) {
  RecordingAudioBackend audio;
  const int clip = audio.LoadClip(Clip("a"));
  const int once = audio.Play(clip, 1, false);
  const int loop = audio.Play(clip, 1, true);
  const int other = audio.Play(clip, 1, false);
  EXPECT_TRUE(audio.IsPlaying(once));
  EXPECT_TRUE(audio.IsPlaying(loop));

  // FinishVoice stands for a sound reaching its own end, which lets a test choose the moment
  // without waiting.
  audio.FinishVoice(once);
  EXPECT_FALSE(audio.IsPlaying(once));
  EXPECT_TRUE(audio.IsPlaying(loop)) << "finishing one voice leaves the others";
  audio.Stop(loop);
  EXPECT_FALSE(audio.IsPlaying(loop));
  EXPECT_TRUE(audio.IsPlaying(other));
  audio.StopAll();
  EXPECT_FALSE(audio.IsPlaying(other));

  // Three plays came before, so this one is voice 4 although all the earlier voices have ended. A
  // number held from an old sound can therefore never refer to a newer one.
  const int later = audio.Play(clip, 1, false);
  EXPECT_EQ(later, 4) << "voices are never reused";
  EXPECT_EQ(audio.FindVoice(later)->id, later);
  EXPECT_TRUE(audio.IsPlaying(later));
}

TEST(RecordingAudioBackendTest, UnknownClipsAndVoicesAreHarmless) {
  RecordingAudioBackend audio;
  const int clip = audio.LoadClip(Clip("a"));
  // Ids start at 1, so clip + 1 is the first id not handed out yet.
  for (int bad : {0, -1, clip + 1}) {
    EXPECT_EQ(audio.Play(bad, 1, false), 0) << bad;
  }
  for (int voice : {0, -3, 99}) {
    EXPECT_FALSE(audio.IsPlaying(voice));
    audio.Stop(voice);
    audio.SetVolume(voice, 0.5f);
    audio.FinishVoice(voice);
  }
  const int voice = audio.Play(clip, 1, false);
  EXPECT_EQ(voice, 1) << "failed plays take no voice number";
  // Failed plays are still on the record, with no clip and no voice.
  EXPECT_EQ(audio.Events()[1].kind, Kind::Play);
  // Event 0 is the load, so event 1 is the first failed play, the one with clip id 0.
  EXPECT_EQ(audio.Events()[1].voice, 0);
  EXPECT_EQ(audio.Events()[1].clip, "");
}

TEST(RecordingAudioBackendTest, AnswersWhatPlayedAndWhatPlaysNow) {
  RecordingAudioBackend audio;
  const int bgm1 = audio.LoadClip(Clip("bgm1"));
  const int bgm2 = audio.LoadClip(Clip("bgm2"));
  const int shot = audio.LoadClip(Clip("shot"));
  const int boom = audio.LoadClip(Clip("boom"));

  const int music = audio.Play(bgm1, 0.5f, true);
  audio.Play(shot, 1.0f, false);
  const int at = audio.PlayAt(boom, 0.25f, Vector3(1.0f, 0.0f, -2.0f));
  audio.Play(99, 1.0f, false);  // failed plays are no one-shots
  // A loop is no one-shot, so bgm1 is left out. A play at a point counts as a one-shot and is also
  // listed by PointOneShots.
  EXPECT_EQ(audio.OneShots(), (std::vector<std::string>{"shot", "boom"}));
  EXPECT_EQ(audio.PointOneShots(), std::vector<std::string>{"boom"});
  EXPECT_EQ(audio.CurrentLoop(), "bgm1");
  EXPECT_EQ(audio.PlayCount("shot"), 1);
  EXPECT_EQ(audio.PlayCount("nothing"), 0);

  // Four loads take events 0 to 3 and the plays of bgm1 and shot take 4 and 5, so the play at a
  // point is event 6.
  const AudioEvent& point = audio.Events()[6];
  EXPECT_TRUE(point.atPoint);
  EXPECT_FALSE(point.loop) << "a sound at a point never loops";
  EXPECT_EQ(point.position, Vector3(1.0f, 0.0f, -2.0f));
  ASSERT_NE(audio.FindVoice(at), nullptr);
  EXPECT_EQ(audio.FindVoice(at)->position, Vector3(1.0f, 0.0f, -2.0f));
  EXPECT_EQ(audio.FindVoice(0), nullptr);

  // The latest loop that still plays is the music; stopping it uncovers nothing else.
  const int boss = audio.Play(bgm2, 1.0f, true);
  EXPECT_EQ(audio.CurrentLoop(), "bgm2");
  // bgm1 kept playing under bgm2, so it is the latest loop again once the newer one stops.
  audio.Stop(boss);
  EXPECT_EQ(audio.CurrentLoop(), "bgm1");
  audio.Stop(music);
  EXPECT_EQ(audio.CurrentLoop(), "");

  audio.SetVolume(at, 0.75f);
  EXPECT_FLOAT_EQ(audio.VolumeOf(at), 0.75f);
  EXPECT_FLOAT_EQ(audio.VolumeOf(42), 0.0f);

  // Events clear; the voices stay as they are.
  audio.ClearEvents();
  EXPECT_TRUE(audio.OneShots().empty());
  // Only the two loops were stopped, so shot and boom still play, listed in the order they
  // started.
  EXPECT_EQ(audio.PlayingClips(), (std::vector<std::string>{"shot", "boom"}));
  const int again = audio.Play(bgm1, 1.0f, true);
  audio.FinishOneShots();
  EXPECT_EQ(audio.PlayingClips(), std::vector<std::string>{"bgm1"}) << "the loop plays on";
  EXPECT_TRUE(audio.IsClipPlaying("bgm1"));
  EXPECT_FALSE(audio.IsClipPlaying("shot"));
  EXPECT_TRUE(audio.IsPlaying(again));
}

// A long run: a loop under a hundred thousand one-shots, half of them stopped, with a volume change
// after each. The record stays bounded and still answers for what happened last.
TEST(RecordingAudioBackendTest, LongRunKeepsABoundedRecordThatAnswersForRecentCalls) {
  constexpr int kPlays = 100000;
  RecordingAudioBackend audio;
  const int bgm = audio.LoadClip(Clip("bgm"));
  const int shot = audio.LoadClip(Clip("shot"));
  const int boom = audio.LoadClip(Clip("boom"));
  const int music = audio.Play(bgm, 1.0f, true);
  int last = 0;
  for (int i = 0; i < kPlays; ++i) {
    last = audio.Play(shot, 1.0f, false);
    audio.SetVolume(last, 0.5f);
    if (i % 2 == 0) audio.Stop(last);
    // The limits are checked after each round, since a record that grew too far and was trimmed
    // later would pass a check made at the end.
    ASSERT_LE(audio.Events().size(), RecordingAudioBackend::kMaxEvents) << "after " << i << " plays";
    ASSERT_LE(audio.Voices().size(), RecordingAudioBackend::kMaxVoices) << "after " << i << " plays";
  }

  // The music took voice 1, so round i gets voice i + 2, and the last round, 99999, gets 100001.
  EXPECT_EQ(last, kPlays + 1) << "voice numbers still count every play";
  EXPECT_EQ(audio.CurrentLoop(), "bgm") << "the music outlives any number of one-shots";
  EXPECT_TRUE(audio.IsPlaying(music));
  ASSERT_NE(audio.FindVoice(last), nullptr);
  EXPECT_TRUE(audio.IsPlaying(last));
  EXPECT_FLOAT_EQ(audio.VolumeOf(last), 0.5f);
  // Even rounds are stopped. The last round is odd and plays on, while voice last - 1 comes from
  // round 99998 and was stopped.
  EXPECT_FALSE(audio.IsPlaying(last - 1)) << "stopped";
  EXPECT_EQ(audio.FindVoice(2), nullptr) << "the oldest one-shots are dropped";
  // Voice 3 comes from round 1 and was never stopped, so a voice dropped to make room also counts
  // as no longer playing.
  EXPECT_FALSE(audio.IsPlaying(3));
  EXPECT_EQ(audio.Events().back().kind, Kind::SetVolume);
  EXPECT_EQ(audio.Events().back().voice, last);
  // Two plays leave five calls (play, volume, stop, play, volume), so the latest 4096 calls are
  // 819 such pairs and one volume change before them.
  static_assert(RecordingAudioBackend::kMaxEvents == 4096);
  // 819 pairs make 4095 calls and hold two plays each, which gives 1638. The one extra volume
  // change has already lost its play from the record.
  EXPECT_EQ(audio.PlayCount("shot"), 1638) << "only the plays still on the record count";
  for (size_t i = 1; i < audio.Voices().size(); ++i)
    ASSERT_LT(audio.Voices()[i - 1].id, audio.Voices()[i].id) << "kept in start order";

  // After clearing, the counts cover just the three plays below, although older voices are still
  // kept.
  audio.ClearEvents();
  audio.Play(shot, 1.0f, false);
  audio.PlayAt(boom, 1.0f, Vector3(0.0f));
  audio.Play(bgm, 1.0f, true);
  EXPECT_EQ(audio.OneShots(), (std::vector<std::string>{"shot", "boom"}));
  EXPECT_EQ(audio.PointOneShots(), std::vector<std::string>{"boom"});
  EXPECT_EQ(audio.PlayCount("shot"), 1);
  EXPECT_EQ(audio.CurrentLoop(), "bgm");
  audio.FinishOneShots();
  // The music from before the long run and the bgm just started are separate voices of one clip,
  // so the name appears twice. The shots and the boom have been finished.
  EXPECT_EQ(audio.PlayingClips(), (std::vector<std::string>{"bgm", "bgm"}));
}

}  // namespace
}  // namespace engine
