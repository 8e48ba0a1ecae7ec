#include "engine/gui/RenderSystem.h"

#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/gui/GUI.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/render/window/Window.h"

namespace engine {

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
  renderer_->BeginFrame(Screen::width(), Screen::height(), clear_);
  frameOpen_ = true;
  SceneRenderer::DrawCameras(*renderer_);
  if (uiDrawer_) uiDrawer_(*renderer_);
}

void RenderSystem::BeginGui() { GUI::BeginPass(); }

void RenderSystem::BeforeGuiCall() { GUI::BeforeCall(); }

void RenderSystem::EndGui() {
  std::vector<GuiQuad> quads = GUI::EndPass();
  if (!frameOpen_) return;  // no Render this frame: nothing to draw into
  frameOpen_ = false;
  renderer_->DrawGui(quads);
  renderer_->EndFrame();
  if (!screenshotPath_.empty()) {
    lastScreenshotWritten_ = Screenshot::Capture(*renderer_, screenshotPath_);
    screenshotPath_.clear();
  }
  if (window_) window_->Present();
}

}  // namespace engine
