/*
 * Checks how an AudioClip reaches the audio backend: a clip is handed over at its first BackendId
 * call, the answer is remembered while that backend stays installed, and a change of backend
 * starts this anew. The tests before the last install a recording backend through Audio, then read
 * its event log, or counters in the clip makers, to see how much work was done. The last test goes
 * through the path registry, where a maker runs either at the first Load or when the samples are
 * first needed.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/recording/RecordingAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

using Kind = AudioEvent::Kind;

int CountLoads(const RecordingAudioBackend& backend) {
  int loads = 0;
  for (const AudioEvent& e : backend.Events()) loads += e.kind == Kind::Load;
  return loads;
}

// Refuses every clip, as a mixer that cannot convert them would.
class RefusingBackend : public RecordingAudioBackend {
 public:
  // The base call is there for its log entry, so a test can count attempts; the 0 returned
  // afterwards is what tells the clip it was refused.
  int LoadClip(const AudioClipData& clip) override {
    RecordingAudioBackend::LoadClip(clip);
    return 0;
  }
};

// A recorder that reads the samples, as a mixer does, and keeps how many it was given.
class SampleReadingBackend : public RecordingAudioBackend {
 public:
  bool usesSamples() const override { return true; }
  int LoadClip(const AudioClipData& clip) override {
    given.push_back(clip.samples.size());
    return RecordingAudioBackend::LoadClip(clip);
  }
  std::vector<size_t> given;
};

class AudioClipTest : public ::testing::Test {
 protected:
  // Audio takes ownership, so the returned pointer is for use only until another backend is set.
  RecordingAudioBackend* Install(std::unique_ptr<RecordingAudioBackend> backend) {
    RecordingAudioBackend* raw = backend.get();
    Audio::SetBackend(std::move(backend));
    return raw;
  }
  // The backend is global state; a null one puts the default recorder back for the next test.
  void TearDown() override { Audio::SetBackend(nullptr); }
};

TEST_F(AudioClipTest, LoadsOncePerBackendOnFirstUse) {
  RecordingAudioBackend* first = Install(std::make_unique<RecordingAudioBackend>());
  first->LoadClip({"someone-else", {}});  // so the clip's id is not simply 1 everywhere
  AudioClip clip(AudioClipData{"blip", std::vector<int16_t>(22050, 7)});
  // 22050 samples at 44100 a second are half a second.
  EXPECT_FLOAT_EQ(clip.length(), 0.5f);
  EXPECT_EQ(clip.samples(), 22050);
  EXPECT_EQ(CountLoads(*first), 1) << "nothing reaches the mixer before the clip is played";

  const int id = clip.BackendId();
  // The recorder numbers clips from 1 and "someone-else" took that, so this one is 2.
  EXPECT_EQ(id, 2);
  EXPECT_EQ(clip.BackendId(), id);
  EXPECT_EQ(CountLoads(*first), 2) << "loaded once";

  RecordingAudioBackend* second = Install(std::make_unique<RecordingAudioBackend>());
  EXPECT_EQ(clip.BackendId(), 1) << "a new backend gets the clip afresh, with its own id";
  ASSERT_EQ(second->Events().size(), 1u);
  EXPECT_EQ(second->Events()[0].clip, "blip");

  // Going back to the default recorder counts as a new backend too.
  Audio::SetBackend(nullptr);
  // The cast relies on the default backend being a RecordingAudioBackend.
  auto& fallback = static_cast<RecordingAudioBackend&>(Audio::Backend());
  EXPECT_EQ(clip.BackendId(), 1);
  EXPECT_EQ(CountLoads(fallback), 1);
}

TEST_F(AudioClipTest, RefusedClipIsReportedOncePerBackend) {
  LogRecorder log;
  RecordingAudioBackend* refusing = Install(std::make_unique<RefusingBackend>());
  AudioClip clip(AudioClipData{"broken", std::vector<int16_t>(10, 0)});
  EXPECT_EQ(clip.BackendId(), 0);
  // The 0 from the first call has to be remembered as an answer: taken for "not loaded yet", it
  // would bring a new attempt and a new warning with each play.
  EXPECT_EQ(clip.BackendId(), 0);
  EXPECT_EQ(CountLoads(*refusing), 1) << "no retry on every play";
  EXPECT_EQ(log.Count("refused clip \"broken\""), 1);

  Install(std::make_unique<RecordingAudioBackend>());
  EXPECT_NE(clip.BackendId(), 0) << "a working backend gets another try";
}

TEST_F(AudioClipTest, AClipMadeWhenNeededIsMadeOnlyForWhatReadsItsSamples) {
  int made = 0;
  AudioClip clip("Sound/Test/Lazy", [&made] {
    ++made;
    return AudioClipData{"ignored", std::vector<int16_t>(4410, 3)};
  });
  EXPECT_EQ(clip.name(), "Sound/Test/Lazy");

  RecordingAudioBackend* silent = Install(std::make_unique<RecordingAudioBackend>());
  EXPECT_NE(clip.BackendId(), 0);
  EXPECT_EQ(silent->Events().at(0).clip, "Sound/Test/Lazy");
  EXPECT_EQ(made, 0) << "a backend that plays nothing needs only the name";

  // Install returns the base type, so the cast is needed to reach the list of sample counts.
  auto* mixer = static_cast<SampleReadingBackend*>(Install(std::make_unique<SampleReadingBackend>()));
  EXPECT_NE(clip.BackendId(), 0);
  EXPECT_EQ(mixer->given, std::vector<size_t>{4410});
  EXPECT_EQ(made, 1);
  EXPECT_EQ(clip.BackendId(), clip.BackendId());
  EXPECT_EQ(made, 1) << "not made again while the mixer holds it";

  // The mixer has its own copy; a reader later gets the same samples, made again.
  EXPECT_FLOAT_EQ(clip.length(), 0.1f);
  EXPECT_EQ(clip.data().samples, std::vector<int16_t>(4410, 3));
  EXPECT_EQ(clip.data().name, "Sound/Test/Lazy");
  // The count goes from 1 to 2, so one remake serves length() and both data() calls.
  EXPECT_EQ(made, 2);
}

TEST_F(AudioClipTest, RegisteredByPathAndShared) {
  Resources::ClearCache();  // a missing path is reported once per process otherwise
  int made = 0;
  AudioClip::Register("Sound/Test/Unnamed", [&made] {
    ++made;
    return AudioClipData{"", std::vector<int16_t>(4410, 1)};
  });
  AudioClip::Register("Sound/Test/Named", [] { return AudioClipData{"own name", {}}; });

  auto clip = AudioClip::Load("Sound/Test/Unnamed");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "Sound/Test/Unnamed") << "a nameless clip is named by its path";
  EXPECT_FLOAT_EQ(clip->length(), 0.1f);
  EXPECT_EQ(AudioClip::Load("Sound/Test/Unnamed"), clip);
  EXPECT_EQ(made, 1) << "made once, then shared";
  // A name set by the maker wins over the path.
  EXPECT_EQ(AudioClip::Load("Sound/Test/Named")->name(), "own name");

  LogRecorder log;
  EXPECT_EQ(AudioClip::Load("Sound/Test/Missing"), nullptr);
  EXPECT_TRUE(log.Contains("Sound/Test/Missing"));
  AudioClip::Register("Sound/Test/Empty", nullptr);
  EXPECT_TRUE(log.Contains("nothing to make it"));
  // A null maker must leave no entry behind that a later Load would try to call.
  EXPECT_FALSE(Resources::Has<AudioClip>("Sound/Test/Empty"));

  int lazyMade = 0;
  AudioClip::RegisterMadeWhenNeeded("Sound/Test/Lazy", [&lazyMade] {
    ++lazyMade;
    return AudioClipData{"", std::vector<int16_t>(441, 1)};
  });
  auto lazy = AudioClip::Load("Sound/Test/Lazy");
  ASSERT_NE(lazy, nullptr);
  EXPECT_EQ(AudioClip::Load("Sound/Test/Lazy"), lazy);
  EXPECT_EQ(lazy->name(), "Sound/Test/Lazy");
  EXPECT_EQ(lazyMade, 0) << "loading by path makes nothing yet";
  // Asking for the sample count is enough to run the maker.
  EXPECT_EQ(lazy->samples(), 441);
  EXPECT_EQ(lazyMade, 1);
  AudioClip::RegisterMadeWhenNeeded("Sound/Test/LazyEmpty", nullptr);
  EXPECT_FALSE(Resources::Has<AudioClip>("Sound/Test/LazyEmpty"));
}

}  // namespace
}  // namespace engine
