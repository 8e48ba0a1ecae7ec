/*
 * Checks which backend the shared Audio access point hands out: a recording one after
 * SetBackend(nullptr), otherwise the one last passed in. The choice is process-wide, so the test
 * clears it first and clears it again once its own backend has been used.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/recording/RecordingAudioBackend.h"

namespace engine {
namespace {

// Counts its own plays, so the test can tell which backend the calls reached.
class CountingBackend : public RecordingAudioBackend {
 public:
  explicit CountingBackend(int* plays) : plays_(plays) {}
  int Play(int clipId, float volume, bool loop) override {
    ++*plays_;
    return RecordingAudioBackend::Play(clipId, volume, loop);
  }

 private:
  int* plays_;
};

TEST(AudioTest, CurrentBackendIsARecorderUntilReplaced) {
  Audio::SetBackend(nullptr);
  auto* recorder = dynamic_cast<RecordingAudioBackend*>(&Audio::Backend());
  ASSERT_NE(recorder, nullptr);
  EXPECT_EQ(&Audio::Backend(), recorder) << "the same backend on every call";

  int plays = 0;
  // Audio takes ownership of the backend, which keeps a pointer to the local counter, so the
  // counter has to outlive the backend's last Play.
  Audio::SetBackend(std::make_unique<CountingBackend>(&plays));
  AudioBackend& current = Audio::Backend();
  current.Play(current.LoadClip({"x", {}}), 1, false);
  EXPECT_EQ(plays, 1);

  Audio::SetBackend(nullptr);
  auto* fresh = dynamic_cast<RecordingAudioBackend*>(&Audio::Backend());
  ASSERT_NE(fresh, nullptr) << "clearing gives a recorder back, never nothing";
  EXPECT_TRUE(fresh->Events().empty());
}

}  // namespace
}  // namespace engine
