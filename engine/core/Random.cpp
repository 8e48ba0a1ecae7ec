/*
 * Draws random numbers from one process-wide state of four words, which are filled from a 64-bit
 * seed. Each draw advances that state, so the order of calls decides what a seed replays.
 */
#include "engine/core/Random.h"

#include <chrono>

namespace engine {
namespace {
// xoshiro128** : small, fast and the same on every platform, so a seed replays exactly.
struct Generator {
  uint32_t s[4] = {1, 2, 3, 4};
  uint64_t seed = 0;
  bool fixed = false;
};
Generator& G() {
  static Generator g;
  return g;
}
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
uint32_t Next() {
  uint32_t* s = G().s;
  const uint32_t result = Rotl(s[1] * 5, 7) * 9;
  const uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::InitState(uint64_t seed) {
  Generator& g = G();
  g.seed = seed;
  uint64_t x = seed;
  for (auto& word : g.s) word = static_cast<uint32_t>(SplitMix(x) >> 32);
  // An all-zero state would produce zeros forever.
  if (!(g.s[0] | g.s[1] | g.s[2] | g.s[3])) g.s[0] = 1;
}
uint64_t Random::seed() { return G().seed; }
int Random::Range(int minInclusive, int maxExclusive) {
  // An empty or reversed range returns the minimum without using up a draw.
  if (maxExclusive <= minInclusive) return minInclusive;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Scales a 32-bit draw to the span: for Range(0, 10) a draw of 2^31 gives 5. The draw is below
  // 2^32, so the result stays below the span.
  return static_cast<int>(minInclusive + static_cast<int64_t>((static_cast<uint64_t>(Next()) * span) >> 32));
}
// The top 24 bits fit a float exactly, and the largest, 2^24 - 1, divides to exactly 1.
float Random::value() { return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1); }
float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}
bool Random::IsSeedFixed() { return G().fixed; }
void Random::SetSeedFixed(bool fixed) { G().fixed = fixed; }
void Random::InitStateFromClock() {
  if (G().fixed) return;
  InitState(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

}  // namespace engine
