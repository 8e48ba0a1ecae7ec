#include "engine/audio/Audio.h"

#include "engine/audio/recording/RecordingAudioBackend.h"

namespace engine {
namespace {
std::unique_ptr<AudioBackend>& Current() {
  static std::unique_ptr<AudioBackend> backend;
  return backend;
}
uint64_t generation = 0;
}  // namespace

AudioBackend& Audio::Backend() {
  auto& backend = Current();
  if (!backend) backend = std::make_unique<RecordingAudioBackend>();
  return *backend;
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // Null goes back to a fresh recorder, so Backend() always has something to talk to. Either way
  // the ids handed out so far are stale.
  ++generation;
  Current() = std::move(backend);
}

uint64_t Audio::Generation() { return generation; }

}  // namespace engine
