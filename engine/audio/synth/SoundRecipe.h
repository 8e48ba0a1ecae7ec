#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/synth/SoundLayer.h"

namespace engine {

// A sound effect as layers mixed together. The whole sound is normalised: its loudest sample
// sits at the synthesiser's headroom peak times `level`.
struct SoundRecipe {
  std::string name;
  std::vector<SoundLayer> layers;
  uint32_t seed = 1;   // the noise; the same seed gives the same sound
  float level = 1.0f;  // 0..1
};

}  // namespace engine
