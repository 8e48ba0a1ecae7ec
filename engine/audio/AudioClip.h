#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

// A sound the game can play: mono 16-bit PCM made by code, shared by path through Resources.
// It reaches the mixer only when first played, and again after a new backend is installed.
class AudioClip {
 public:
  explicit AudioClip(AudioClipData data);
  // A clip whose samples are made when first needed: by a backend that plays them, or by a
  // reader of data(). Once a mixer holds them the clip lets its own copy go, and makes them
  // again should anyone need them later.
  AudioClip(std::string name, std::function<AudioClipData()> make);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return data_.name; }
  const AudioClipData& data() const;
  int samples() const { return static_cast<int>(data().samples.size()); }
  int frequency() const { return AudioClipData::kSampleRate; }
  // Seconds.
  float length() const;

  // The clip's id in the current backend, loading it there first if needed; 0 when the backend
  // refused it (logged once per backend).
  int BackendId();

  // Registers a clip made by code under a resource path; a clip with no name takes the path.
  static void Register(const std::string& path, std::function<AudioClipData()> make);
  // The same for a clip named by its path, whose samples are made only when needed (see above).
  static void RegisterMadeWhenNeeded(const std::string& path, std::function<AudioClipData()> make);
  // Null (logged once) for a path with no clip.
  static std::shared_ptr<AudioClip> Load(const std::string& path);

 private:
  mutable AudioClipData data_;
  std::function<AudioClipData()> make_;  // empty for a clip given its samples
  mutable bool made_ = true;
  bool loaded_ = false;  // tried in backend generation_
  uint64_t generation_ = 0;
  int id_ = 0;
};

}  // namespace engine
