#pragma once
#include <cstdint>

namespace engine {

// The one seedable generator. Range(int a, int b) never returns b; Range(float a, float b) may
// return either end. Seeded from the clock in play, from the test in tests.
class Random {
 public:
  static void InitState(uint64_t seed);
  static uint64_t seed();
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float value();  // 0..1 inclusive
  // True after --seed or a test fixed it: the game's own clock seeding is then skipped.
  static bool IsSeedFixed();
  static void SetSeedFixed(bool fixed);
  // Seeds from the clock unless a fixed seed was given (so runs with a seed stay reproducible).
  static void InitStateFromClock();
};

}  // namespace engine
