// One frame of the stage scene "play", past its intro: headless (game logic only) and offscreen
// (the same with the OpenGL ES renderer drawing it, waiting for the GPU every frame).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchSupport.h"
#include "bench/OffscreenGl.h"
#include "engine/render/Renderer.h"

namespace {
constexpr int kIntroFrames = 900;

void PlaySceneFrameHeadless(benchmark::State& state) {
  bench::BenchWorld bench;
  bench.world.LoadSceneNow("play");
  bench.Run(state, kIntroFrames);
}

void PlaySceneFrameOffscreen(benchmark::State& state) {
  bench::OffscreenGl gl;  // outlives the world, which owns the renderer
  if (!gl.ready()) {
    state.SkipWithError("no offscreen OpenGL ES context");
    return;
  }
  bench::BenchWorld bench(gl.TakeRenderer());
  bench.world.LoadSceneNow("play");
  gl.Run(state, bench.world, kIntroFrames);
}

BENCHMARK(PlaySceneFrameHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlaySceneFrameOffscreen)->Unit(benchmark::kMillisecond);
}  // namespace
