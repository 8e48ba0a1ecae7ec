// One frame of the stage scene "play", past its intro: headless (game logic only) and offscreen
// (the same with the OpenGL ES renderer drawing it).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "app/EngineSystems.h"
#include "content/Content.h"
#include "engine/audio/Audio.h"
#include "engine/audio/recording/RecordingAudioBackend.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/gles3/Gles3Renderer.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/render/window/Window.h"

namespace {
// A stage as the app runs it, in a data folder of its own, stepped past the opening flight.
class PlayStage {
 public:
  explicit PlayStage(bool offscreen) {
    char folder[] = "/tmp/orvane-bench-XXXXXX";
    if (mkdtemp(folder)) dataDir_ = folder;
    engine::Platform::SetDataFolder(dataDir_);
    engine::Random::InitState(1);
    engine::Screen::SetSize(540, 960);
    engine::Audio::SetBackend(std::make_unique<engine::RecordingAudioBackend>());
    std::unique_ptr<engine::Renderer> renderer;
    if (offscreen) {
      engine::WindowOptions options;
      options.offscreen = true;
      window_ = engine::Window::Create(options);
      if (window_) renderer = engine::Gles3Renderer::Create(false);
    }
    if (!renderer) renderer = std::make_unique<engine::NullRenderer>();
    ready_ = !offscreen || window_;
    world_ = std::make_unique<engine::World>();
    app::AddEngineSystems(*world_, std::move(renderer));
    content::RegisterAll();
    world_->LoadSceneNow("play");
    for (int i = 0; i < 900; ++i) world_->Step();
  }
  ~PlayStage() {
    world_.reset();
    engine::Audio::SetBackend(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
  }
  bool ready() const { return ready_; }
  void Step() { world_->Step(); }

 private:
  std::string dataDir_;
  std::unique_ptr<engine::Window> window_;  // outlives the world, which owns the renderer
  std::unique_ptr<engine::World> world_;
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
