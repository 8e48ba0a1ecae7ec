#include "bench/OffscreenGl.h"

#include <GLES3/gl3.h>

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

OffscreenGl::~OffscreenGl() = default;

std::unique_ptr<engine::Renderer> OffscreenGl::TakeRenderer() { return std::move(renderer_); }

void OffscreenGl::Finish() { glFinish(); }

void OffscreenGl::Report(benchmark::State& state, const std::function<void()>& step) {
  if (!gl_) return;
  const engine::RenderStats stats = gl_->lastFrameStats();
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["triangles"] = stats.triangles;
  state.counters["scene_items"] = stats.sceneItems;
  state.counters["material_changes"] = stats.materialChanges;
  state.counters["texture_uploads"] = stats.textureUploads;
  state.counters["mesh_uploads"] = stats.meshUploads;
  gl_->SetOverdrawView(true);
  step();
  gl_->SetOverdrawView(false);
  state.counters["overdraw"] = gl_->lastFrameOverdraw();
}

}  // namespace bench
