#pragma once
#include "engine/audio/AudioBackend.h"

namespace engine {

// Silence that keeps no record, for runs nobody listens to or reads: a window with no audio device,
// headless and offscreen runs of the app. Clips are accepted (so they are not reported as refused)
// but never get a voice, as a mixer with no free channel would answer.
class NullAudioBackend : public AudioBackend {
 public:
  int LoadClip(const AudioClipData& clip) override;
  bool usesSamples() const override { return false; }
  int Play(int clipId, float volume, bool loop) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;
  void StopAll() override;

 private:
  int clips_ = 0;
};

}  // namespace engine
