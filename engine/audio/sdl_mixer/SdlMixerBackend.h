#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Sounds through SDL_mixer. Only one can be open at a time: the mixer's channels are process-wide.
class SdlMixerBackend : public AudioBackend {
 public:
  static constexpr int kChannels = 32;

  // Null (with the reason logged) when the audio device cannot be opened.
  static std::unique_ptr<SdlMixerBackend> Open();
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  int LoadClip(const AudioClipData& clip) override;
  int Play(int clipId, float volume, bool loop) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;
  void StopAll() override;

  // Mono 16-bit clip samples in the device's format (an SDL audio format such as AUDIO_S16SYS); false
  // (error set) when SDL cannot convert.
  static bool ConvertClip(const std::vector<int16_t>& samples, int frequency, uint16_t format, int channels,
                          std::vector<uint8_t>& out, std::string& error);
  // 0..1 to the mixer's 0..128; out-of-range and NaN are clamped.
  static int MixerVolume(float volume);

 private:
  struct Clip {
    std::string name;
    std::vector<uint8_t> pcm;  // the chunk points into this
    Mix_Chunk* chunk = nullptr;
  };

  SdlMixerBackend(int frequency, uint16_t format, int channels);
  // The channel a voice still owns, or -1 once the channel has moved on to another sound.
  int ChannelOf(int voice) const;

  int frequency_;
  uint16_t format_;  // an SDL audio format
  int outputChannels_;
  std::vector<std::unique_ptr<Clip>> clips_;  // id - 1; pointers stay put as the list grows
  std::vector<int> generations_;              // per mixer channel, bumped on every start
};

}  // namespace engine
