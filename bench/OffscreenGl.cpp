/*
 * Opens a 540 by 960 offscreen window, makes a GL renderer for it and lends that renderer to a
 * world to be timed. gl_ still points at the renderer after TakeRenderer has moved its ownership
 * out, so Run works only while the world that took it is alive. RunScene goes through the whole
 * order: check ready, hand over, load, run, then call after.
 */
#include "bench/OffscreenGl.h"

#include "bench/BenchSupport.h"
#include "engine/core/World.h"
#include "engine/render/RenderStats.h"
#include "engine/render/gles3/Gles3Renderer.h"
#include "engine/render/window/Window.h"

namespace bench {

OffscreenGl::OffscreenGl() {
  engine::WindowOptions options;
  options.width = 540;
  options.height = 960;
  options.offscreen = true;
  window_ = engine::Window::Create(options);
  if (window_) renderer_ = engine::Gles3Renderer::Create(engine::FrameTarget::Offscreen);
  gl_ = renderer_.get();
}

// Defaulted here and not in the header, which only declares Window and Gles3Renderer: unique_ptr
// needs the complete types to delete them.
OffscreenGl::~OffscreenGl() = default;

std::unique_ptr<engine::Renderer> OffscreenGl::TakeRenderer() { return std::move(renderer_); }

void OffscreenGl::Run(benchmark::State& state, engine::World& world, int settleFrames) {
  for (int i = 0; i < settleFrames; ++i) world.Step();
  for (auto _ : state) world.Step();
  // Copied before the overdraw step, so these counters describe the last timed frame and not the
  // extra one.
  const engine::RenderStats stats = gl_->lastFrameStats();
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["triangles"] = stats.triangles;
  state.counters["scene_items"] = stats.sceneItems;
  state.counters["material_changes"] = stats.materialChanges;
  state.counters["texture_uploads"] = stats.textureUploads;
  state.counters["mesh_uploads"] = stats.meshUploads;
  gl_->SetOverdrawView(true);
  world.Step();
  gl_->SetOverdrawView(false);
  state.counters["overdraw"] = gl_->lastFrameOverdraw();
}

void OffscreenGl::RunScene(benchmark::State& state, const char* scene, int settleFrames,
                           const std::function<void()>& after) {
  OffscreenGl gl;  // outlives the world, which owns the renderer
  if (!gl.ready()) {
    state.SkipWithError("no offscreen OpenGL ES context");
    return;
  }
  BenchWorld bench(gl.TakeRenderer());
  bench.world.LoadSceneNow(scene);
  gl.Run(state, bench.world, settleFrames);
  if (after) after();
}

}  // namespace bench
