#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
};

// The headless twin: plays nothing, records every call. Voices never end by themselves unless
// FinishVoice is called.
class RecordingAudioBackend : public AudioBackend {
 public:
  int LoadClip(const AudioClipData& clip) override;
  int Play(int clipId, float volume, bool loop) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;
  void StopAll() override;
  void FinishVoice(int voice);
  const std::vector<AudioEvent>& Events() const { return events_; }
  void ClearEvents() { events_.clear(); }

 private:
  std::vector<std::string> clips_;  // id - 1 -> name
  std::vector<bool> playing_;       // voice - 1 -> playing
  std::vector<std::string> voiceClips_;  // voice - 1 -> clip name
  std::vector<AudioEvent> events_;
};

// Through SDL_mixer; Open fails (returns null) when there is no audio device.
std::unique_ptr<AudioBackend> CreateSdlMixerBackend();

// The process's current backend (a recording one until the app installs another).
class Audio {
 public:
  static AudioBackend& Backend();
  static void SetBackend(std::unique_ptr<AudioBackend> backend);
};

}  // namespace engine
