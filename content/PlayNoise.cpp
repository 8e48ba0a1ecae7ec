/*
 * Hashes lattice points into repeatable numbers, blends them into smooth noise and sums that in
 * octaves. Nothing is stored between calls, so results depend on the arguments alone.
 */
#include "content/PlayNoise.h"

#include <cmath>

namespace content {
namespace {
int Wrap(int v, int period) {
  if (period <= 0) return v;
  const int m = v % period;
  return m < 0 ? m + period : m;
}
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }
}  // namespace

// Unsigned arithmetic wraps by definition, negative coordinates included. Changing a constant or
// step changes every value derived from it.
uint32_t PlayNoise::Hash(int x, int y, uint32_t seed) {
  uint32_t h = seed * 0x9E3779B1u;
  h ^= static_cast<uint32_t>(x) * 0x85EBCA77u;
  h = (h << 13) | (h >> 19);
  h ^= static_cast<uint32_t>(y) * 0xC2B2AE3Du;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

float PlayNoise::Hash01(int x, int y, uint32_t seed) {
  // The 24 bits kept fit a float exactly, so the result can't round up to 1.
  return static_cast<float>(Hash(x, y, seed) >> 8) / static_cast<float>(1u << 24);
}

float PlayNoise::Value(float x, float y, uint32_t seed, int period) {
  // Floor, not a bare cast, keeps cells even below zero: -0.25 lies in cell -1 at fraction 0.75.
  const float fx = std::floor(x), fy = std::floor(y);
  const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
  const float tx = Smooth(x - fx), ty = Smooth(y - fy);
  auto at = [&](int dx, int dy) { return Hash01(Wrap(x0 + dx, period), Wrap(y0 + dy, period), seed); };
  const float top = at(0, 0) + (at(1, 0) - at(0, 0)) * tx;
  const float bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * tx;
  return top + (bottom - top) * ty;
}

float PlayNoise::Fbm(float x, float y, int octaves, uint32_t seed, int period) {
  float sum = 0, weight = 0.5f, total = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += Value(x, y, seed + static_cast<uint32_t>(o) * 101u, period) * weight;
    total += weight;
    x *= 2;
    y *= 2;
    // The period doubles with the coordinates, so each octave still repeats over the same span.
    if (period > 0) period *= 2;
    weight *= 0.5f;
  }
  // Dividing by the weights used restores the full range: three octaves add up to 0.875.
  return total > 0 ? sum / total : 0.0f;
}

}  // namespace content
