#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/synth/MusicRecipe.h"
#include "engine/audio/synth/SoundRecipe.h"

namespace engine {

// Turns recipes into clips: 16-bit mono at 44100 Hz, normalised so the loudest sample sits at the
// headroom peak (times the recipe's level), so layers can be mixed freely and nothing clips.
// The same recipe always gives the same samples: noise comes from the recipe's own seed.
class SoundSynth {
 public:
  static constexpr float kHeadroomPeak = 0.89f;  // about 1 dB below full scale
  // Nothing longer is made: a slip in a recipe must not eat the memory.
  static constexpr double kMaxSeconds = 300.0;
  // Beats per minute a piece may have.
  static constexpr double kMinTempo = 10.0;
  static constexpr double kMaxTempo = 1000.0;

  static AudioClipData Render(const SoundRecipe& recipe);
  static AudioClipData Render(const MusicRecipe& recipe);

 private:
  // Adds the layer into mix from startSample on. loopLength 0 grows mix to fit; otherwise what
  // runs past the end wraps round to the start.
  static void AddLayer(const SoundLayer& layer, uint32_t seed, size_t startSample, std::vector<float>& mix,
                       size_t loopLength, const std::string& context);
  static AudioClipData Normalise(const std::string& name, const std::vector<float>& mix, float level);
};

}  // namespace engine
