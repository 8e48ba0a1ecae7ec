#pragma once
#include <cstdint>
#include <functional>

namespace engine {

// Game clocks. One frame is exactly 1/60 s of game time. The real-time clock is injectable:
// headless runs and tests advance it 1/60 s per frame.
class Time {
 public:
  static constexpr float kFixedStep = 1.0f / 60.0f;

  static float deltaTime();          // 1/60 x time scale
  static float unscaledDeltaTime();  // 1/60
  static float time();               // scaled seconds since start
  static float unscaledTime();       // unscaled seconds since start
  static float realtimeSinceStartup();
  static float timeScale();
  static void setTimeScale(float scale);
  static uint64_t frameCount();

  // Real-time source: seconds since start. Null = advance 1/60 per frame (deterministic).
  static void SetRealtimeSource(std::function<double()> source);

  // Engine side: advance the clocks by one frame; reset for a new world.
  static void AdvanceFrame();
  static void Reset();
};

}  // namespace engine
