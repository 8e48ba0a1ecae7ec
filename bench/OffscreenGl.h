// The GL renderer drawing into an offscreen context, for the benches that count the drawing: it
// hands its renderer to a world and afterwards reports what the world's last frame cost the GPU.
#pragma once
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace engine {
class Gles3Renderer;
class Renderer;
class Window;
}  // namespace engine

namespace bench {

class OffscreenGl {
 public:
  OffscreenGl();  // 540 x 960, as the app draws
  ~OffscreenGl();
  bool ready() const { return gl_ != nullptr; }
  // The renderer for the world; the window stays here and must outlive the world.
  std::unique_ptr<engine::Renderer> TakeRenderer();
  // Waits for the GPU, so a timed frame counts the drawing and not only its queueing.
  static void Finish();
  // Counters for the last frame: draw calls, triangles, items, material changes, texture and
  // mesh uploads, and the mean shaded layers per pixel (one more frame drawn by step with the
  // overdraw view on).
  void Report(benchmark::State& state, const std::function<void()>& step);

 private:
  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::Gles3Renderer> renderer_;
  engine::Gles3Renderer* gl_ = nullptr;
};

}  // namespace bench
