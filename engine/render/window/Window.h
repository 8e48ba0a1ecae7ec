#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

union SDL_Event;
struct SDL_Window;

namespace engine {

// How an offscreen window gets its GL context. Auto tries them in this order.
enum class OffscreenMethod {
  Auto,
  SdlOffscreenDriver,  // SDL's "offscreen" video driver (EGL underneath)
  DirectEgl,           // an EGL context of our own, surfaceless (no SDL video at all)
  HiddenWindow,        // a normal window never shown (needs a display)
};

struct WindowOptions {
  std::string title = "Game";
  int width = 540;  // the Screen size, in the game's pixels
  int height = 960;
  // Window pixels per game pixel (0..1]: below 1 the window is smaller than the game's layout and
  // its frames are drawn at the window's size (a software renderer pays per pixel). The Screen
  // keeps the layout's size and mouse positions arrive in the game's pixels.
  float pixelScale = 1.0f;
  bool offscreen = false;  // no visible window: for screenshots and CI
  // Threads a software renderer may draw with in a visible window (0: its own choice, one per
  // core). Past a few, its threads cost more CPU waking and sharing cores than they save, while
  // the frames drawn stay the same. A count already set in the environment wins.
  int softwareRendererThreads = 0;
  OffscreenMethod offscreenMethod = OffscreenMethod::Auto;
  bool vsync = true;
};

// The game's window with its OpenGL ES 3.0 context, current on the creating thread. Sets the
// Screen size. The renderer draws into its own framebuffer, so an offscreen window only has to
// provide a context.
class Window {
 public:
  // Null, with a logged reason, when no context can be made.
  static std::unique_ptr<Window> Create(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Polls events: input events go to onInput, app events are handled here (quit, focus, pause,
  // resize).
  void PumpEvents(const std::function<void(const SDL_Event&)>& onInput);
  // The same with the input handler set here (none: input events are dropped), for a pump that
  // cannot see SDL (the render system's).
  void PumpEvents() { PumpEvents(onInput_); }
  void SetInputHandler(std::function<void(const SDL_Event&)> handler) { onInput_ = std::move(handler); }
  // Shows the frame (no-op offscreen).
  void Present();

  bool offscreen() const { return offscreen_; }
  OffscreenMethod method() const { return method_; }
  // The drawable's size in window pixels.
  int width() const { return width_; }
  int height() const { return height_; }
  float pixelScale() const { return pixelScale_; }
  SDL_Window* sdlWindow() const { return window_; }

  // Handles one event as PumpEvents would (also for events made by tests).
  void HandleEvent(const SDL_Event& event, const std::function<void(const SDL_Event&)>& onInput);

 private:
  Window() = default;
  bool CreateSdl(const WindowOptions& options, const char* driver, bool hidden);
  bool CreateEgl(const WindowOptions& options);
  void SetPaused(bool paused);
  void UpdateSize();
  void SetScreenSize() const;

  SDL_Window* window_ = nullptr;
  std::function<void(const SDL_Event&)> onInput_;
  void* glContext_ = nullptr;  // SDL_GLContext
  bool sdlVideo_ = false, sdlEvents_ = false;
  // Direct EGL
  void* eglDisplay_ = nullptr;
  void* eglContext_ = nullptr;
  void* eglSurface_ = nullptr;
  bool offscreen_ = false;
  OffscreenMethod method_ = OffscreenMethod::Auto;
  int width_ = 0, height_ = 0;
  // The layout asked for, in game pixels: an offscreen run keeps it whatever its drawable becomes.
  int gameWidth_ = 0, gameHeight_ = 0;
  float pixelScale_ = 1.0f;
  bool paused_ = false;
};

}  // namespace engine
