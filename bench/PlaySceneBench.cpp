// One frame of the stage scene "play", past its intro: headless (game logic only) and offscreen
// (the same with the OpenGL ES renderer drawing it, waiting for the GPU every frame).
#include <benchmark/benchmark.h>


#include "bench/BenchSupport.h"
#include "bench/OffscreenGl.h"

namespace {
constexpr int kIntroFrames = 900;

void PlaySceneFrameHeadless(benchmark::State& state) {
  bench::BenchWorld bench;
  bench.world.LoadSceneNow("play");
  bench.Run(state, kIntroFrames);
}

void PlaySceneFrameOffscreen(benchmark::State& state) { bench::OffscreenGl::RunScene(state, "play", kIntroFrames); }

BENCHMARK(PlaySceneFrameHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlaySceneFrameOffscreen)->Unit(benchmark::kMillisecond);
}  // namespace
