// One frame of the stage scene "play", past its intro: headless (game logic only) and offscreen
// (the same with the OpenGL ES renderer drawing it).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchSupport.h"
#include "engine/render/Renderer.h"
#include "engine/render/gles3/Gles3Renderer.h"
#include "engine/render/window/Window.h"

namespace {
// A stage as the app runs it, stepped past the opening flight.
class PlayStage {
 public:
  explicit PlayStage(bool offscreen) {
    std::unique_ptr<engine::Renderer> renderer;
    if (offscreen) {
      engine::WindowOptions options;
      options.offscreen = true;
      window_ = engine::Window::Create(options);
      if (window_) renderer = engine::Gles3Renderer::Create(engine::FrameTarget::Offscreen);
    }
    ready_ = !offscreen || window_;
    bench_ = std::make_unique<bench::BenchWorld>(std::move(renderer));
    bench_->world.LoadSceneNow("play");
    for (int i = 0; i < 900; ++i) Step();
  }
  bool ready() const { return ready_; }
  void Step() { bench_->world.Step(); }

 private:
  std::unique_ptr<engine::Window> window_;  // outlives the world, which owns the renderer
  std::unique_ptr<bench::BenchWorld> bench_;
  bool ready_ = false;
};

void RunStage(benchmark::State& state, bool offscreen) {
  PlayStage stage(offscreen);
  if (!stage.ready()) {
    state.SkipWithError("no offscreen OpenGL ES context");
    return;
  }
  for (auto _ : state) stage.Step();
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void PlaySceneFrameHeadless(benchmark::State& state) { RunStage(state, false); }
void PlaySceneFrameOffscreen(benchmark::State& state) { RunStage(state, true); }
BENCHMARK(PlaySceneFrameHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlaySceneFrameOffscreen)->Unit(benchmark::kMillisecond);
}  // namespace
