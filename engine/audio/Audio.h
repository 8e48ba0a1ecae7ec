#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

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
