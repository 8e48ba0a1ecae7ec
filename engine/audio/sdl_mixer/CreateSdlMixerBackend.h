#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The mixer backend through SDL_mixer, for code that must not see SDL: null (the reason logged)
// when there is no audio device.
std::unique_ptr<AudioBackend> CreateSdlMixerBackend();

}  // namespace engine
