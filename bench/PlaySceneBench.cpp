// One frame of the stage scene "play", past its intro: headless (game logic only) and offscreen
// (the same with the OpenGL ES renderer drawing it, waiting for the GPU every frame); and one
// half way through its opening flight, offscreen.
#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"
#include "bench/OffscreenGl.h"

namespace {
constexpr int kIntroFrames = 900;
// Half way through the opening flight: the whole small colony is in view, far off.
constexpr int kOpeningFlightFrames = 150;
constexpr int kOpeningFlightStretch = 20;

void PlaySceneFrameHeadless(benchmark::State& state) {
  bench::BenchWorld bench;
  bench.world.LoadSceneNow("play");
  bench.Run(state, kIntroFrames);
}

void PlaySceneFrameOffscreen(benchmark::State& state) { bench::OffscreenGl::RunScene(state, "play", kIntroFrames); }

// The frame cost of the far colony's triangles (see README).
void OpeningFlightFrameOffscreen(benchmark::State& state) {
  bench::OffscreenGl::RunScene(state, "play", kOpeningFlightFrames);
}

BENCHMARK(PlaySceneFrameHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlaySceneFrameOffscreen)->Unit(benchmark::kMillisecond);
// A fixed count, so every run measures the same stretch of the flight (frames 150 to 170), the
// small colony in its far form.
BENCHMARK(OpeningFlightFrameOffscreen)->Unit(benchmark::kMillisecond)->Iterations(kOpeningFlightStretch);
}  // namespace
