#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/render/Renderer.h"

namespace engine {

class Window;

// Joins the frame loop, the renderer and the GUI: clears the frame, draws the 3D cameras by depth,
// then the UI cameras, then the UI drawer hook, then runs the GUI pass around the behaviours'
// OnGUI calls, draws what it produced over everything and presents. With a window it also pumps the
// window's events at the start of the frame (input events go to the window's own input handler).
// It lives with the GUI because the GUI builds on the renderer, not the other way round.
class RenderSystem : public EngineSystem {
 public:
  // A null renderer argument gets a NullRenderer. The window, when given, must outlive this.
  explicit RenderSystem(std::unique_ptr<Renderer> renderer, Window* window = nullptr);

  Renderer& renderer() const { return *renderer_; }
  Window* window() const { return window_; }
  void SetClearColor(Color c) { clear_ = c; }
  // Called after every camera has drawn and before the GUI pass, inside the frame: a UI toolkit
  // draws its own batches through the renderer here (or adds items to UI camera passes through
  // SceneRenderer::AddContributor).
  void SetUiDrawer(std::function<void(Renderer&)> drawer) { uiDrawer_ = std::move(drawer); }
  // Writes the next finished frame to a PNG (once).
  void RequestScreenshot(const std::string& path) { screenshotPath_ = path; }
  // Result of the last screenshot written: true when it was written.
  bool lastScreenshotWritten() const { return lastScreenshotWritten_; }
  // On by default. While off, a frame still goes through the whole drawing pass (renderers
  // prepare, camera passes are built, the UI collects its sprites, the GUI pass runs) but into a
  // renderer that keeps nothing, so the frame's logic is the same as in a drawn one; the renderer,
  // a pending screenshot and the window see nothing of it. A window loop that cannot draw at the
  // game's rate catches up with such frames.
  bool drawing() const { return drawing_; }
  void setDrawing(bool on) { drawing_ = on; }

  void PlatformEvents() override;
  void Render() override;
  void BeginGui() override;
  void BeforeGuiCall() override;
  void EndGui() override;

 private:
  std::unique_ptr<Renderer> renderer_;
  Window* window_;
  std::function<void(Renderer&)> uiDrawer_;
  Color clear_ = Color::Black();
  std::string screenshotPath_;
  bool lastScreenshotWritten_ = false;
  bool drawing_ = true;
  Renderer* frameTarget_ = nullptr;  // what this frame draws into, from Render to EndGui
};

}  // namespace engine
