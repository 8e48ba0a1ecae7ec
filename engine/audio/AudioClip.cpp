/*
 * Keeps a clip's samples, or the function that makes them, and hands them to the current backend
 * on first use. BackendId holds on to the id it got until Audio::Generation changes, then loads
 * the clip again. data() refills the samples whenever made_ is false, which lets a made clip give
 * up its copy after loading.
 */
#include "engine/audio/AudioClip.h"

#include <utility>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"

namespace engine {

AudioClip::AudioClip(AudioClipData data) : data_(std::move(data)) {}

AudioClip::AudioClip(std::string name, std::function<AudioClipData()> make)
    : data_{std::move(name), {}}, make_(std::move(make)), made_(false) {}

const AudioClipData& AudioClip::data() const {
  if (!made_) {
    // Only the samples are taken, so a name set by make_ is ignored. If make_ throws, made_ stays
    // false and the next call tries again.
    data_.samples = make_().samples;
    made_ = true;
  }
  return data_;
}

float AudioClip::length() const {
  // Asking for the length makes the samples if they are not held at the moment; 22050 samples give
  // 0.5.
  return static_cast<float>(static_cast<double>(data().samples.size()) / AudioClipData::kSampleRate);
}

int AudioClip::BackendId() {
  const uint64_t current = Audio::Generation();
  if (loaded_ && generation_ == current) return id_;
  // Ids from an earlier backend mean nothing to this one.
  loaded_ = true;
  // Noted before the load, so a refusal is remembered too and is not retried until the backend
  // changes.
  generation_ = current;
  AudioBackend& backend = Audio::Backend();
  if (!backend.usesSamples()) {
    id_ = backend.LoadClip(AudioClipData{data_.name, {}});
  } else {
    id_ = backend.LoadClip(data());
    // The mixer keeps its own copy; one made by code can be made again. Swapped out, not
    // cleared: a cleared vector keeps its capacity, the whole clip.
    if (make_) {
      std::vector<int16_t>().swap(data_.samples);
      made_ = false;
    }
  }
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

void AudioClip::RegisterMadeWhenNeeded(const std::string& path, std::function<AudioClipData()> make) {
  if (!make) {
    Debug::LogError("audio: clip " + path + " registered with nothing to make it");
    return;
  }
  // The clip gets a copy of make, so this factory keeps its own and can run again.
  Resources::Register<AudioClip>(path,
                                 [path, make = std::move(make)]() { return std::make_shared<AudioClip>(path, make); });
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) { return Resources::Load<AudioClip>(path); }

}  // namespace engine
