#include "engine/audio/AudioBackend.h"

namespace engine {
namespace {
std::unique_ptr<AudioBackend>& Current() {
  static std::unique_ptr<AudioBackend> backend;
  return backend;
}
}  // namespace

AudioBackend& Audio::Backend() {
  auto& backend = Current();
  if (!backend) backend = std::make_unique<RecordingAudioBackend>();
  return *backend;
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // Null goes back to a fresh recorder, so Backend() always has something to talk to.
  Current() = std::move(backend);
}

}  // namespace engine
