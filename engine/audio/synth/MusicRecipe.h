#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/synth/MusicVoice.h"

namespace engine {

// A piece of music: voices played together at a tempo. A looping piece is exactly as long as its
// longest voice, and notes that ring past the end sound over the start, so it repeats seamlessly.
// A piece that does not loop (a jingle) lasts until its last note has died away.
struct MusicRecipe {
  std::string name;
  float tempo = 120.0f;  // beats per minute
  std::vector<MusicVoice> voices;
  bool loop = true;
  uint32_t seed = 1;   // for noise voices
  float level = 1.0f;  // 0..1, against the headroom peak
};

}  // namespace engine
