#include "engine/audio/sdl_mixer/SdlMixerBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <climits>
#include <cmath>
#include <cstring>

#include "engine/audio/sdl_mixer/CreateSdlMixerBackend.h"
#include "engine/core/Debug.h"

namespace engine {
namespace {
// SDL_mixer's channels and device are global, so two backends would steal each other's voices.
bool mixerOpen = false;
// Voice ids pack the generation above the channel; the generation wraps before the int would.
constexpr int kMaxGeneration = INT_MAX / SdlMixerBackend::kChannels - 1;
}  // namespace

std::unique_ptr<AudioBackend> CreateSdlMixerBackend() { return SdlMixerBackend::Open(); }

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open() {
  if (mixerOpen) {
    Debug::LogError("audio: the SDL mixer is already open; only one mixer backend at a time");
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::LogError(std::string("audio: cannot start SDL audio: ") + SDL_GetError());
    return nullptr;
  }
  // Mono, as every clip is and nothing is panned: the mixer's copy of a clip is then the clip's
  // own samples, not twice their size. SDL spreads the mix over the device's speakers.
  if (Mix_OpenAudioDevice(AudioClipData::kSampleRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
    Debug::LogError(std::string("audio: cannot open the audio device: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0) {
    Debug::LogError(std::string("audio: the device opened but reports no format: ") + Mix_GetError());
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  mixerOpen = true;
  Debug::Log("audio: SDL mixer open at " + std::to_string(frequency) + " Hz, " + std::to_string(channels) +
             " channels");
  return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(frequency, format, channels));
}

SdlMixerBackend::SdlMixerBackend(int frequency, uint16_t format, int channels)
    : frequency_(frequency), format_(format), outputChannels_(channels), generations_(kChannels, 0) {}

SdlMixerBackend::~SdlMixerBackend() {
  // Halt first: the mixer thread must not read a buffer after it is freed.
  Mix_HaltChannel(-1);
  for (auto& clip : clips_) {
    if (clip->chunk) Mix_FreeChunk(clip->chunk);
  }
  clips_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  mixerOpen = false;
}

bool SdlMixerBackend::ConvertClip(const std::vector<int16_t>& samples, int frequency, uint16_t format, int channels,
                                  std::vector<uint8_t>& out, std::string& error) {
  // The usual device takes our own rate and sample type: copying each sample to every channel is
  // exact, where SDL's converter rounds through floats.
  if (format == AUDIO_S16SYS && frequency == AudioClipData::kSampleRate && channels >= 1) {
    const auto width = static_cast<size_t>(channels);
    out.resize(samples.size() * width * sizeof(int16_t));
    uint8_t* frame = out.data();
    for (const int16_t sample : samples) {
      for (size_t c = 0; c < width; ++c, frame += sizeof(int16_t)) std::memcpy(frame, &sample, sizeof(int16_t));
    }
    return true;
  }
  SDL_AudioCVT cvt;
  const int built = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, AudioClipData::kSampleRate, format,
                                      static_cast<Uint8>(channels), frequency);
  if (built < 0) {
    error = SDL_GetError();
    return false;
  }
  const size_t inputBytes = samples.size() * sizeof(int16_t);
  if (inputBytes > static_cast<size_t>(INT_MAX / (cvt.len_mult > 0 ? cvt.len_mult : 1))) {
    error = "clip is too long";
    return false;
  }
  std::vector<Uint8> buffer(inputBytes * static_cast<size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1));
  if (inputBytes > 0) std::memcpy(buffer.data(), samples.data(), inputBytes);
  size_t outputBytes = inputBytes;
  if (built == 1 && inputBytes > 0) {
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(inputBytes);
    if (SDL_ConvertAudio(&cvt) != 0) {
      error = SDL_GetError();
      return false;
    }
    outputBytes = static_cast<size_t>(cvt.len_cvt);
  }
  buffer.resize(outputBytes);
  out = std::move(buffer);
  return true;
}

int SdlMixerBackend::MixerVolume(float volume) {
  if (!(volume > 0)) return 0;  // also NaN
  if (volume >= 1) return MIX_MAX_VOLUME;
  return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

int SdlMixerBackend::LoadClip(const AudioClipData& clip) {
  auto loaded = std::make_unique<Clip>();
  loaded->name = clip.name;
  std::string error;
  if (!ConvertClip(clip.samples, frequency_, format_, outputChannels_, loaded->pcm, error)) {
    Debug::LogError("audio: cannot convert clip " + clip.name + ": " + error);
    return 0;
  }
  // An empty clip keeps its id but has nothing to play.
  if (!loaded->pcm.empty()) {
    loaded->chunk = Mix_QuickLoad_RAW(loaded->pcm.data(), static_cast<Uint32>(loaded->pcm.size()));
    if (!loaded->chunk) {
      Debug::LogError("audio: cannot load clip " + clip.name + ": " + Mix_GetError());
      return 0;
    }
  }
  clips_.push_back(std::move(loaded));
  return static_cast<int>(clips_.size());
}

int SdlMixerBackend::Play(int clipId, float volume, bool loop) {
  if (clipId < 1 || clipId > static_cast<int>(clips_.size())) {
    Debug::LogWarning("audio: play of unknown clip id " + std::to_string(clipId));
    return 0;
  }
  const Clip& clip = *clips_[clipId - 1];
  if (!clip.chunk) return 0;
  // The first free channel, as the mixer would pick; choosing it ourselves lets the volume be set
  // before the first sample is mixed.
  int channel = -1;
  for (int c = 0; c < kChannels; ++c) {
    if (Mix_Playing(c) == 0) {
      channel = c;
      break;
    }
  }
  if (channel < 0) {
    Debug::LogWarning("audio: no free channel for " + clip.name);
    return 0;
  }
  Mix_Volume(channel, MixerVolume(volume));
  if (Mix_PlayChannel(channel, clip.chunk, loop ? -1 : 0) < 0) {
    Debug::LogError("audio: cannot play " + clip.name + ": " + Mix_GetError());
    return 0;
  }
  int& generation = generations_[channel];
  generation = generation >= kMaxGeneration ? 0 : generation + 1;
  return generation * kChannels + channel + 1;
}

int SdlMixerBackend::ChannelOf(int voice) const {
  if (voice < 1) return -1;
  const int channel = (voice - 1) % kChannels;
  const int generation = (voice - 1) / kChannels;
  return generations_[channel] == generation ? channel : -1;
}

void SdlMixerBackend::Stop(int voice) {
  const int channel = ChannelOf(voice);
  if (channel >= 0) Mix_HaltChannel(channel);
}

void SdlMixerBackend::SetVolume(int voice, float volume) {
  const int channel = ChannelOf(voice);
  if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool SdlMixerBackend::IsPlaying(int voice) const {
  const int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlMixerBackend::StopAll() { Mix_HaltChannel(-1); }

}  // namespace engine
