#pragma once
#include <cstdint>

namespace content {

// Deterministic lattice noise for the play scene's procedural pictures and layouts. The same
// arguments give the same values on every run and machine.
class PlayNoise {
 public:
  static uint32_t Hash(int x, int y, uint32_t seed);
  // 0..1 (1 excluded).
  static float Hash01(int x, int y, uint32_t seed);
  // Smooth value noise 0..1. With a period above 0 the lattice wraps, so a picture of
  // period lattice cells repeats seamlessly.
  static float Value(float x, float y, uint32_t seed, int period = 0);
  // Octaves of value noise, each twice the frequency and half the weight; 0..1.
  static float Fbm(float x, float y, int octaves, uint32_t seed, int period = 0);
};

}  // namespace content
