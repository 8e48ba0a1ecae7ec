#pragma once
#include <cstddef>
#include <deque>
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

// The tests' twin: plays nothing, records every call. Voices never end by themselves unless
// FinishVoice (or FinishOneShots) is called. The record is bounded, so a long run does not grow
// without end: it keeps the latest kMaxEvents events, and beyond kMaxVoices voices it drops the
// ended ones and then the oldest one-shots (long run out on any mixer). Loops are always kept.
class RecordingAudioBackend : public AudioBackend {
 public:
  static constexpr size_t kMaxEvents = 4096;
  static constexpr size_t kMaxVoices = 1024;

  // A voice as the recorder last saw it.
  struct Voice {
    int id = 0;
    std::string clip;
    float volume = 0;
    bool loop = false;
    bool playing = false;
    bool atPoint = false;
    Vector3 position{0.0f, 0.0f, 0.0f};
  };

  int LoadClip(const AudioClipData& clip) override;
  bool usesSamples() const override { return false; }
  int Play(int clipId, float volume, bool loop) override;
  int PlayAt(int clipId, float volume, const Vector3& position) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;
  void StopAll() override;
  void FinishVoice(int voice);
  // Ends every voice that does not loop, as if their sounds had run out.
  void FinishOneShots();
  // The latest calls, oldest first.
  const std::deque<AudioEvent>& Events() const { return events_; }
  void ClearEvents() { events_.clear(); }

  // From the events (so ClearEvents starts them afresh, and only the latest count): the clips started once (not
  // looping), in order, on a source or at a point; only those at a point; how often a clip was started.
  std::vector<std::string> OneShots() const;
  std::vector<std::string> PointOneShots() const;
  int PlayCount(const std::string& clip) const;

  // The voices kept, as they are now, in start order (ClearEvents keeps them). Until more than
  // kMaxVoices have started, none is dropped and voice n sits at n - 1.
  const std::vector<Voice>& Voices() const { return voices_; }
  const Voice* FindVoice(int voice) const;  // null for an unknown or dropped voice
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
  void Record(AudioEvent event);
  // Brings the voices down to half the bound once they pass it.
  void DropOldVoices();

  std::vector<std::string> clips_;  // id - 1 -> name
  std::vector<Voice> voices_;       // ascending ids
  int lastVoice_ = 0;               // voice numbers are never reused
  std::deque<AudioEvent> events_;
};

}  // namespace engine
