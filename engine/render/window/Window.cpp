/*
 * Makes an OpenGL ES 3.0 context, through SDL or straight from EGL, and turns SDL events into
 * calls on the game. Create tries the allowed ways of getting a context until one works and
 * returns null when none does. Two sizes run side by side: width_ and height_ are window pixels,
 * while the Screen is given game pixels, with pixelScale_ converting between them. PumpEvents
 * feeds HandleEvent, which deals with app and window events itself and passes input on. The
 * handles and flags record what was set up, and the destructor releases just that.
 */
#include "engine/render/window/Window.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL2/SDL.h>

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Create falls back to the default size above this limit, while a later resize is clamped to it.
constexpr int kMaxSide = 16384;

// Several windows may share one EGL display; it is terminated when the last one goes.
std::map<EGLDisplay, int>& EglDisplayUsers() {
  static std::map<EGLDisplay, int> users;
  return users;
}

// Matches whole words of a space-separated list: a plain substring search would also accept a
// longer name that merely contains the wanted one. A null list counts as empty.
bool HasExtension(const char* list, const char* name) {
  if (!list) return false;
  const size_t n = std::strlen(name);
  for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += n)
    if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
  return false;
}

// Tries Mesa's surfaceless platform, then the first EGL device, then the default display, so a
// machine with no display server can still give a context. The display comes back uninitialised;
// CreateEgl initialises it.
EGLDisplay OpenEglDisplay() {
  // Asked without a display, EGL lists its client extensions, which are needed before a display
  // can be chosen. The answer is null where EGL does not support the query.
  const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (getPlatformDisplay && HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
    EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (d != EGL_NO_DISPLAY) return d;
  }
  auto queryDevices = reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(eglGetProcAddress("eglQueryDevicesEXT"));
  if (getPlatformDisplay && queryDevices && HasExtension(clientExtensions, "EGL_EXT_platform_device")) {
    EGLDeviceEXT devices[8];
    EGLint count = 0;
    if (queryDevices(8, devices, &count) && count > 0) {
      EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_DEVICE_EXT, devices[0], nullptr);
      if (d != EGL_NO_DISPLAY) return d;
    }
  }
  return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

// Mesa's GL driver does not unload cleanly (it leaves allocations behind, which the leak
// checker reports) and reloading it for each new context is slow: once a context exists, keep
// the driver loaded for the rest of the process.
void KeepGlDriverLoaded() {
  static bool done = false;
  if (done) return;
  done = true;
  std::vector<std::string> drivers;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        // The callback has to be captureless to become a plain function pointer, so the vector
        // travels through out; returning 0 keeps the walk going.
        const std::string path = info->dlpi_name ? info->dlpi_name : "";
        if (path.find("/dri/") != std::string::npos || path.find("libgallium") != std::string::npos)
          static_cast<std::vector<std::string>*>(out)->push_back(path);
        return 0;
      },
      &drivers);
  // RTLD_NOLOAD finds only libraries already in the process and RTLD_NODELETE pins them there, so
  // the returned handles need not be kept.
  for (const std::string& path : drivers) dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

bool IsInputEvent(Uint32 type) {
  // Keyboard, mouse, joystick, controller, touch and gesture events sit in one range.
  return type >= SDL_KEYDOWN && type < SDL_CLIPBOARDUPDATE;
}

// Mouse positions from window pixels to the game's (fingers come as fractions of the window).
SDL_Event InGamePixels(SDL_Event e, float pixelScale) {
  // At a scale of 0.5, window x 135 becomes game x 270.
  auto game = [pixelScale](Sint32 v) { return static_cast<Sint32>(std::lround(static_cast<float>(v) / pixelScale)); };
  if (e.type == SDL_MOUSEMOTION) {
    e.motion.x = game(e.motion.x);
    e.motion.y = game(e.motion.y);
    e.motion.xrel = game(e.motion.xrel);
    e.motion.yrel = game(e.motion.yrel);
  } else if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) {
    e.button.x = game(e.button.x);
    e.button.y = game(e.button.y);
  }
  return e;
}

// Read by the software renderer once, when its first context is made; other drivers ignore it.
void LimitSoftwareRendererThreads(int threads) {
  constexpr const char* kThreadsVariable = "LP_NUM_THREADS";
  // A count of zero or less leaves the choice to the driver, and a value already in the
  // environment wins.
  if (threads <= 0 || std::getenv(kThreadsVariable)) return;
  setenv(kThreadsVariable, std::to_string(threads).c_str(), 0);
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& requested) {
  WindowOptions options = requested;
  // Both sides are replaced together, so 800x0 becomes 540x960, not 800x960.
  if (options.width <= 0 || options.height <= 0 || options.width > kMaxSide || options.height > kMaxSide) {
    Debug::LogError("Window: bad size " + std::to_string(options.width) + "x" + std::to_string(options.height) +
                    ", using 540x960");
    options.width = 540;
    options.height = 960;
  }
  // The constructor is private, which rules out make_unique.
  std::unique_ptr<Window> window(new Window());
  window->offscreen_ = options.offscreen;
  window->gameWidth_ = options.width;
  window->gameHeight_ = options.height;
  // A scale outside (0, 1] is ignored and the default of 1 stays. This must be settled before
  // windowPixels is called, since that reads pixelScale_.
  if (options.pixelScale > 0.0f && options.pixelScale <= 1.0f) window->pixelScale_ = options.pixelScale;
  auto windowPixels = [&window](int gamePixels) {
    // At a scale of 0.5 a 540x960 layout asks for a 270x480 window; the minimum of 1 keeps a tiny
    // scale from rounding a side to zero.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(gamePixels) * window->pixelScale_)));
  };
  // From here on options holds window pixels; the layout's own size lives in gameWidth_ and
  // gameHeight_.
  options.width = windowPixels(options.width);
  options.height = windowPixels(options.height);
  bool made = false;
  if (!options.offscreen) {
    LimitSoftwareRendererThreads(options.softwareRendererThreads);
    made = window->CreateSdl(options, nullptr, false);
  } else {
    // Auto goes down the list until one method works, while a named method is tried alone. A
    // failed attempt releases what it took, so the next one can start afresh.
    OffscreenMethod m = options.offscreenMethod;
    if (!made && (m == OffscreenMethod::Auto || m == OffscreenMethod::SdlOffscreenDriver)) {
      made = window->CreateSdl(options, "offscreen", true);
      if (made) window->method_ = OffscreenMethod::SdlOffscreenDriver;
    }
    if (!made && (m == OffscreenMethod::Auto || m == OffscreenMethod::DirectEgl)) {
      made = window->CreateEgl(options);
      if (made) window->method_ = OffscreenMethod::DirectEgl;
    }
    if (!made && (m == OffscreenMethod::Auto || m == OffscreenMethod::HiddenWindow)) {
      made = window->CreateSdl(options, nullptr, true);
      if (made) window->method_ = OffscreenMethod::HiddenWindow;
    }
  }
  if (!made) {
    Debug::LogError(std::string("Window: could not make an OpenGL ES 3.0 context") +
                    (options.offscreen ? " offscreen" : ""));
    return nullptr;
  }
  KeepGlDriverLoaded();
  // Events work in every mode (tests push their own).
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) == 0) window->sdlEvents_ = true;
  // Must come before SetScreenSize, which works out a visible window's Screen size from the
  // drawable size read here.
  window->UpdateSize();
  window->SetScreenSize();
  return window;
}

// Makes a window and context with the named video driver, or with SDL's own choice when driver is
// null. On failure it gives everything back and returns false, so Create can try another method.
bool Window::CreateSdl(const WindowOptions& options, const char* driver, bool hidden) {
  const char* what = driver ? driver : "default";
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    // Someone holds SDL video with a driver already: it cannot be switched under them.
    const char* current = SDL_GetCurrentVideoDriver();
    // Only offscreen or not is compared: a request for the default driver accepts whichever other
    // driver is already running.
    bool wantOffscreen = driver && std::strcmp(driver, "offscreen") == 0;
    bool isOffscreen = current && std::strcmp(current, "offscreen") == 0;
    if (wantOffscreen != isOffscreen) {
      Debug::LogWarning(std::string("Window: SDL video already runs the '") + (current ? current : "?") +
                        "' driver, cannot use the " + what + " driver");
      return false;
    }
  } else if (driver) {
    // Override: an SDL_VIDEODRIVER in the environment must not send an offscreen run to a display.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
  } else {
    // Drops an override that may still be set, which would otherwise pick the driver for this
    // window too.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
  // SDL counts these starts, so if video already runs this adds one more user, and the matching
  // quit leaves it running for the others.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Debug::LogWarning(std::string("Window: SDL video (") + what + ") failed: " + SDL_GetError());
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return false;
  }
  sdlVideo_ = true;
  // SDL's GL attributes are global and apply to windows created afterwards, so they are reset and
  // set before SDL_CreateWindow.
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // Depth and stencil in the window itself, so the renderer can draw straight into it.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, flags);
  if (window_) glContext_ = SDL_GL_CreateContext(window_);
  if (!window_ || !glContext_ || SDL_GL_MakeCurrent(window_, glContext_) != 0) {
    // The error text is read before the cleanup, whose SDL calls could replace it.
    Debug::LogWarning(std::string("Window: no GL ES 3.0 context with the ") + what +
                      " video driver: " + SDL_GetError());
    if (glContext_) SDL_GL_DeleteContext(glContext_);
    if (window_) SDL_DestroyWindow(window_);
    // Cleared so that the destructor, which still runs on this object, does not free them a second
    // time.
    glContext_ = nullptr;
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    sdlVideo_ = false;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return false;
  }
  // A refusal is only logged, as the window works without vsync. Hidden windows skip it because
  // Present does not swap them.
  if (options.vsync && !hidden && SDL_GL_SetSwapInterval(1) != 0)
    Debug::Log(std::string("Window: vsync unavailable: ") + SDL_GetError());
  width_ = options.width;
  height_ = options.height;
  return true;
}

// Gets a context without SDL video, bound to a 1x1 pbuffer or, where the display allows it, to no
// surface at all.
bool Window::CreateEgl(const WindowOptions& options) {
  EGLDisplay display = OpenEglDisplay();
  EGLint major = 0, minor = 0;
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
    Debug::LogWarning("Window: no EGL display (error " + std::to_string(eglGetError()) + ")");
    return false;
  }
  // Counted only once eglInitialize has succeeded. Every failure after this point must go through
  // fail, or the count stays too high and the display is never terminated.
  ++EglDisplayUsers()[display];
  eglDisplay_ = display;
  // Logs first, because later EGL calls overwrite the error code, then undoes whatever exists so
  // far. It returns false so that callers can return its result directly.
  auto fail = [&](const std::string& why) {
    Debug::LogWarning("Window: EGL " + why + " (error " + std::to_string(eglGetError()) + ")");
    if (eglContext_) eglDestroyContext(display, eglContext_);
    if (eglSurface_) eglDestroySurface(display, eglSurface_);
    eglContext_ = eglSurface_ = nullptr;
    if (--EglDisplayUsers()[display] == 0) {
      EglDisplayUsers().erase(display);
      eglTerminate(display);
    }
    eglDisplay_ = nullptr;
    return false;
  };
  if (!eglBindAPI(EGL_OPENGL_ES_API)) return fail("cannot bind OpenGL ES");
  const EGLint pbufferConfig[] = {EGL_RENDERABLE_TYPE,
                                  EGL_OPENGL_ES3_BIT,
                                  EGL_SURFACE_TYPE,
                                  EGL_PBUFFER_BIT,
                                  EGL_RED_SIZE,
                                  8,
                                  EGL_GREEN_SIZE,
                                  8,
                                  EGL_BLUE_SIZE,
                                  8,
                                  EGL_NONE};
  // The explicit 0 matters: left out, EGL_SURFACE_TYPE defaults to window support, which a display
  // without windows may not offer.
  const EGLint anyConfig[] = {EGL_RENDERABLE_TYPE,
                              EGL_OPENGL_ES3_BIT,
                              EGL_SURFACE_TYPE,
                              0,
                              EGL_RED_SIZE,
                              8,
                              EGL_GREEN_SIZE,
                              8,
                              EGL_BLUE_SIZE,
                              8,
                              EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  // eglChooseConfig can succeed while matching nothing, hence the check on count.
  bool pbuffer = eglChooseConfig(display, pbufferConfig, &config, 1, &count) && count > 0;
  if (!pbuffer && !(eglChooseConfig(display, anyConfig, &config, 1, &count) && count > 0))
    return fail("has no OpenGL ES 3 config");
  const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
  eglContext_ = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
  if (eglContext_ == EGL_NO_CONTEXT) {
    eglContext_ = nullptr;
    return fail("cannot make an OpenGL ES 3 context");
  }
  // The renderer draws into its own framebuffer; a tiny surface (or none) is enough.
  if (pbuffer) {
    const EGLint surfaceAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
    eglSurface_ = eglCreatePbufferSurface(display, config, surfaceAttributes);
    // Not yet a failure: the context can still be made current without a surface if the display
    // has the extension checked next.
    if (eglSurface_ == EGL_NO_SURFACE) eglSurface_ = nullptr;
  }
  if (!eglSurface_ && !HasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context"))
    return fail("has neither pbuffers nor surfaceless contexts");
  EGLSurface surface = eglSurface_ ? eglSurface_ : EGL_NO_SURFACE;
  if (!eglMakeCurrent(display, surface, surface, eglContext_)) return fail("cannot make the context current");
  width_ = options.width;
  height_ = options.height;
  return true;
}

Window::~Window() {
  if (glContext_) {
    // The context is unbound before it is deleted, and deleted before the window it was made for.
    SDL_GL_MakeCurrent(window_, nullptr);
    SDL_GL_DeleteContext(glContext_);
  }
  if (window_) SDL_DestroyWindow(window_);
  if (sdlVideo_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Takes back the driver override CreateSdl may have set, so a later start of SDL video chooses
    // freely.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
  if (eglDisplay_) {
    // Unbinds first, since EGL puts off destroying a context or surface for as long as it is
    // current.
    eglMakeCurrent(eglDisplay_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (eglContext_) eglDestroyContext(eglDisplay_, eglContext_);
    if (eglSurface_) eglDestroySurface(eglDisplay_, eglSurface_);
    if (--EglDisplayUsers()[eglDisplay_] == 0) {
      EglDisplayUsers().erase(eglDisplay_);
      eglTerminate(eglDisplay_);
    }
    eglReleaseThread();
  }
  if (sdlEvents_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// Replaces the size asked for with the drawable's real one. A direct EGL context has no SDL window
// and keeps its size, and an answer of zero is ignored.
void Window::UpdateSize() {
  if (!window_) return;
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  if (w > 0 && h > 0) {
    width_ = w;
    height_ = h;
  }
}

void Window::SetScreenSize() const {
  // The game's logic reads the screen's size (the play field's edges come from it), so an offscreen
  // run keeps the size it asked for: a drawable the system made another size, or resized later,
  // must not make it play otherwise than a headless run. Its frames have a target of their own.
  if (offscreen_) {
    Screen::SetSize(gameWidth_, gameHeight_);
    return;
  }
  // The reverse of windowPixels in Create, though rounding can lose a pixel: at a scale of 0.3 a
  // width of 541 makes a 162 pixel window, which reads back as 540.
  auto game = [this](int pixels) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) / pixelScale_)));
  };
  Screen::SetSize(game(width_), game(height_));
}

void Window::SetPaused(bool paused) {
  // Minimising and going to the background both pause; tell the game once per change.
  if (paused == paused_) return;
  // The state is kept even when there is no World to tell, so one made later hears nothing from
  // here until the next change.
  paused_ = paused;
  if (World::Exists()) World::Get().SendApplicationPause(paused);
}

// App and window events end here whether or not there is an input handler. Focus changes are
// passed on each time, while pauses go through SetPaused, which drops repeats.
void Window::HandleEvent(const SDL_Event& event, const std::function<void(const SDL_Event&)>& onInput) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      Application::Quit();
      return;
    case SDL_APP_WILLENTERBACKGROUND:
      SetPaused(true);
      return;
    case SDL_APP_DIDENTERFOREGROUND:
      SetPaused(false);
      return;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          if (World::Exists()) World::Get().SendApplicationFocus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (World::Exists()) World::Get().SendApplicationFocus(false);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          SetPaused(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
          SetPaused(false);
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // Window size = drawable size: the window asks for no high-density backing.
          if (event.window.data1 > 0 && event.window.data2 > 0) {
            width_ = std::min(event.window.data1, kMaxSide);
            height_ = std::min(event.window.data2, kMaxSide);
            // Keeps the Screen in step with the new drawable; an offscreen window just sets its
            // layout size again.
            SetScreenSize();
          }
          break;
        default:
          break;
      }
      return;
    default:
      // At a scale of 1 the event is passed on as it is; otherwise the handler gets a converted
      // copy.
      if (IsInputEvent(event.type) && onInput) onInput(pixelScale_ == 1.0f ? event : InGamePixels(event, pixelScale_));
      return;
  }
}

// Empties SDL's queue in one call, or does nothing if the event subsystem did not start. With an
// empty onInput, app events are still handled.
void Window::PumpEvents(const std::function<void(const SDL_Event&)>& onInput) {
  if (!sdlEvents_) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event, onInput);
}

void Window::Present() {
  // Direct EGL has no window_, and the other offscreen methods have one that nobody sees.
  if (window_ && !offscreen_) SDL_GL_SwapWindow(window_);
}

}  // namespace engine
