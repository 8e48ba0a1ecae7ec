#pragma once
#include <cstdint>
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
  // Whether LoadClip reads the samples; a backend that plays nothing needs only the name, so a
  // clip made by code is not made for it.
  virtual bool usesSamples() const { return true; }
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

}  // namespace engine
