/*
 * Carries one frame from Render to EndGui. Render picks the target, begins the frame and draws the
 * cameras and the UI hook; EndGui adds the GUI quads, ends the frame and presents it. The GUI
 * calls in between only forward to the GUI pass. The target is held in frameTarget_, so switching
 * drawing in mid-frame takes effect at the next Render.
 */
#include "engine/gui/RenderSystem.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/gui/GUI.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/render/window/Window.h"

namespace engine {
namespace {

// Where the frames that are not drawn go: their drawing pass runs in full, and nothing is kept.
class DiscardingRenderer final : public Renderer {
 public:
  void BeginFrame(int, int, Color) override {}
  void DrawGui(const std::vector<GuiQuad>&) override {}
  void EndFrame() override {}
  bool ReadPixels(std::vector<uint8_t>&, int&, int&) override { return false; }
};

Renderer& Discarding() {
  static DiscardingRenderer discarding;
  return discarding;
}

}  // namespace

RenderSystem::RenderSystem(std::unique_ptr<Renderer> renderer, Window* window)
    : renderer_(std::move(renderer)), window_(window) {
  if (!renderer_) {
    Debug::LogWarning("RenderSystem: no renderer given, drawing nothing");
    renderer_ = std::make_unique<NullRenderer>();
  }
}

void RenderSystem::PlatformEvents() {
  if (window_) window_->PumpEvents();
}

void RenderSystem::Render() {
  frameTarget_ = drawing_ ? renderer_.get() : &Discarding();
  frameTarget_->BeginFrame(Screen::width(), Screen::height(), clear_);
  SceneRenderer::DrawCameras(*frameTarget_);
  if (uiDrawer_) uiDrawer_(*frameTarget_);
}

void RenderSystem::BeginGui() { GUI::BeginPass(); }

void RenderSystem::BeforeGuiCall() { GUI::BeforeCall(); }

void RenderSystem::EndGui() {
  // Runs before the target check, so the pass is closed and emptied even when there is nothing to
  // draw into.
  std::vector<GuiQuad> quads = GUI::EndPass();
  if (!frameTarget_) return;  // no Render this frame: nothing to draw into
  // Cleared as it is taken, so a second EndGui without a new Render returns early.
  Renderer& target = *std::exchange(frameTarget_, nullptr);
  target.DrawGui(quads);
  target.EndFrame();
  if (&target != renderer_.get()) return;  // a frame not drawn finishes nothing
  // Captured after EndFrame and before Present. The path is cleared even if writing fails, so a
  // request gets one try; frames not drawn leave it pending.
  if (!screenshotPath_.empty()) {
    lastScreenshotWritten_ = Screenshot::Capture(*renderer_, screenshotPath_);
    screenshotPath_.clear();
  }
  if (window_) window_->Present();
}

}  // namespace engine
