#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Math.h"

namespace engine {

// What a recording backend saw: one entry per call.
struct AudioEvent {
  enum class Kind { Load, Play, Stop, SetVolume, StopAll } kind;
  std::string clip;
  int voice = 0;
  float volume = 0;
  bool loop = false;
  bool atPoint = false;                // a Play through PlayAt
  Vector3 position{0.0f, 0.0f, 0.0f};  // where, for PlayAt
};

// The headless twin: plays nothing, records every call. Voices never end by themselves unless
// FinishVoice (or FinishOneShots) is called.
class RecordingAudioBackend : public AudioBackend {
 public:
  // A voice as the recorder last saw it.
  struct Voice {
    std::string clip;
    float volume = 0;
    bool loop = false;
    bool playing = false;
    bool atPoint = false;
    Vector3 position{0.0f, 0.0f, 0.0f};
  };

  int LoadClip(const AudioClipData& clip) override;
  int Play(int clipId, float volume, bool loop) override;
  int PlayAt(int clipId, float volume, const Vector3& position) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;
  void StopAll() override;
  void FinishVoice(int voice);
  // Ends every voice that does not loop, as if their sounds had run out.
  void FinishOneShots();
  const std::vector<AudioEvent>& Events() const { return events_; }
  void ClearEvents() { events_.clear(); }

  // From the events (so ClearEvents starts them afresh): the clips started once (not looping),
  // in order, on a source or at a point; only those at a point; how often a clip was started.
  std::vector<std::string> OneShots() const;
  std::vector<std::string> PointOneShots() const;
  int PlayCount(const std::string& clip) const;

  // The voices as they are now (ClearEvents keeps them).
  const std::vector<Voice>& Voices() const { return voices_; }  // voice - 1
  const Voice* FindVoice(int voice) const;                      // null for an unknown voice
  // The clip of the latest looping voice still playing (the music); empty when none plays.
  std::string CurrentLoop() const;
  // Clips of the voices playing now, in start order.
  std::vector<std::string> PlayingClips() const;
  bool IsClipPlaying(const std::string& clip) const;
  // Current volume of a voice; 0 for an unknown voice.
  float VolumeOf(int voice) const;

 private:
  int StartVoice(int clipId, float volume, bool loop, bool atPoint, const Vector3& position);
  Voice* MutableVoice(int voice);

  std::vector<std::string> clips_;  // id - 1 -> name
  std::vector<Voice> voices_;       // voice - 1
  std::vector<AudioEvent> events_;
};

}  // namespace engine
