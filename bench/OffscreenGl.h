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
class World;
}  // namespace engine

namespace bench {

class OffscreenGl {
 public:
  OffscreenGl();  // 540 x 960, as the app draws
  ~OffscreenGl();
  bool ready() const { return gl_ != nullptr; }
  // The renderer for the world; the window stays here and must outlive the world.
  std::unique_ptr<engine::Renderer> TakeRenderer();
  // Steps the world settleFrames times, then times one frame per iteration (an offscreen frame
  // waits for the GPU, so the drawing counts and not only its queueing). Then the counters for the
  // last frame: draw calls, triangles, items, material changes, texture and mesh uploads, and the
  // mean shaded layers per pixel (one more frame, drawn with the overdraw view on).
  void Run(benchmark::State& state, engine::World& world, int settleFrames);
  // A bench world drawing with this renderer, the scene loaded and run as above; skipped with an
  // error when there is no offscreen context. after runs on the world when the run is done.
  static void RunScene(benchmark::State& state, const char* scene, int settleFrames,
                       const std::function<void()>& after = nullptr);

 private:
  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::Gles3Renderer> renderer_;
  engine::Gles3Renderer* gl_ = nullptr;
};

}  // namespace bench
