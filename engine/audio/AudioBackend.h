#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// PCM clip data: mono 16-bit at 44100 Hz, made by code.
struct AudioClipData {
  std::string name;
  std::vector<int16_t> samples;
  static constexpr int kSampleRate = 44100;
};

// The mixer under the game's sounds. Voices are numbered by the backend; 0 = no voice.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Makes a clip playable; returns its id (0 on failure).
  virtual int LoadClip(const AudioClipData& clip) = 0;
  // Starts a clip at a volume 0..1, looping or once; returns the voice (0 when it cannot play).
  virtual int Play(int clipId, float volume, bool loop) = 0;
  // A free-standing one-shot at a point in the world. There is no 3D panning, so a mixer plays it
  // as any one-shot; the point only matters to a backend that keeps a record.
  virtual int PlayAt(int clipId, float volume, const Vector3& /*position*/) { return Play(clipId, volume, false); }
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual bool IsPlaying(int voice) const = 0;
  virtual void StopAll() = 0;
};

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

// Through SDL_mixer; Open fails (returns null) when there is no audio device.
std::unique_ptr<AudioBackend> CreateSdlMixerBackend();

// The process's current backend (a recording one until the app installs another).
class Audio {
 public:
  static AudioBackend& Backend();
  static void SetBackend(std::unique_ptr<AudioBackend> backend);
  // Changes with every SetBackend. Clip ids and voices belong to the backend that gave them;
  // whoever keeps one keeps this number with it and drops the id once it differs.
  static uint64_t Generation();
};

}  // namespace engine
