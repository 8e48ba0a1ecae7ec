#include "engine/audio/AudioClip.h"

#include <utility>

#include "engine/audio/Audio.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"

namespace engine {

AudioClip::AudioClip(AudioClipData data) : data_(std::move(data)) {}

float AudioClip::length() const {
  return static_cast<float>(static_cast<double>(data_.samples.size()) / AudioClipData::kSampleRate);
}

int AudioClip::BackendId() {
  const uint64_t current = Audio::Generation();
  if (loaded_ && generation_ == current) return id_;
  // Ids from an earlier backend mean nothing to this one.
  loaded_ = true;
  generation_ = current;
  id_ = Audio::Backend().LoadClip(data_);
  if (id_ == 0) Debug::LogError("audio: the mixer refused clip \"" + data_.name + "\"; it stays silent");
  return id_;
}

void AudioClip::Register(const std::string& path, std::function<AudioClipData()> make) {
  if (!make) {
    Debug::LogError("audio: clip " + path + " registered with nothing to make it");
    return;
  }
  Resources::Register<AudioClip>(path, [path, make = std::move(make)]() {
    AudioClipData data = make();
    if (data.name.empty()) data.name = path;
    return std::make_shared<AudioClip>(std::move(data));
  });
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) { return Resources::Load<AudioClip>(path); }

}  // namespace engine
