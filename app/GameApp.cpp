#include "app/GameApp.h"

#include <SDL.h>

#include <memory>
#include <optional>

#include "app/CatchUpClock.h"
#include "app/FrameRateLine.h"
#include "app/SavePreset.h"
#include "content/Content.h"
#include "engine/audio/Audio.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/audio/sdl_mixer/CreateSdlMixerBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/RenderSystem.h"
#include "engine/input/sdl/SdlInput.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UserMessage.h"
#include "engine/render/Screenshot.h"
#include "engine/render/gles3/Gles3Renderer.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/render/window/Window.h"
#include "engine/run/RunSetup.h"
#include "game/scenes/Logo.h"

namespace app {
namespace {
constexpr int kWidth = 540;
constexpr int kHeight = 960;
// The window on screen shows the 540 x 960 layout at three quarters (405 x 720): it fits a laptop's
// screen, and a software renderer shades 44 % fewer pixels. Offscreen frames keep the full size.
constexpr float kWindowPixelScale = 0.75f;
// Three software-renderer threads keep 60 drawn frames a second in the busiest scenes; one per core
// (15 here) draws no more and costs about 40 % more CPU.
constexpr int kWindowSoftwareRendererThreads = 3;
// The window build runs at most this many steps per presented frame: it keeps full speed while a
// frame draws in up to four game frames' time (15 drawn a second), and slows down beyond.
constexpr int kMaxStepsPerPresent = 4;
constexpr int kExitFailed = 1;
constexpr int kExitNoSuchScene = 2;

// A run that cannot start: the reason on standard error, and the exit code returned.
int StartFailed(const std::string& reason, int exitCode = kExitFailed) {
  engine::UserMessage::Show(reason);
  return exitCode;
}

// Every reason the script was refused for (the first few, each with its line) on standard error.
int ScriptRefused(const engine::ScriptedInput& script) {
  for (const std::string& problem : script.Problems()) engine::UserMessage::Show("input script " + problem);
  const size_t untold = script.problemCount() - script.Problems().size();
  if (untold > 0) engine::UserMessage::Show("input script: " + std::to_string(untold) + " more bad lines");
  return kExitFailed;
}

void SetUpPlatform(const AppOptions& options) {
  engine::Debug::EnableStdout(options.log);
  engine::Platform::SetAppId("orvane");
  if (!options.dataDir.empty()) engine::Platform::SetDataFolder(options.dataDir);
  // After the data folder is chosen: --data-dir picks the settings file too.
  engine::Settings::LoadFromDataFolder();
  engine::Screen::SetSize(kWidth, kHeight);
  if (!options.language.empty())
    engine::Platform::OverrideLanguage(options.language == "ja" ? engine::SystemLanguage::Japanese
                                                                : engine::SystemLanguage::English);
}

// Null when no GL context can be made.
std::unique_ptr<engine::Window> OpenWindow(bool offscreen) {
  engine::WindowOptions wo;
  wo.title = "Orvane";
  wo.width = kWidth;
  wo.height = kHeight;
  wo.offscreen = offscreen;
  wo.pixelScale = offscreen ? 1.0f : kWindowPixelScale;
  wo.softwareRendererThreads = kWindowSoftwareRendererThreads;
  return engine::Window::Create(wo);
}

// The GLES 3 renderer with a window, the null one without; null when GLES 3 cannot start.
std::unique_ptr<engine::Renderer> CreateRenderer(const engine::Window* window, const AppOptions& options) {
  if (!window) return std::make_unique<engine::NullRenderer>();
  // A window's frames go straight to it, unless the last one is to be read after it was shown.
  const engine::FrameTarget target = options.offscreen                ? engine::FrameTarget::Offscreen
                                     : options.screenshotFile.empty() ? engine::FrameTarget::Window
                                                                      : engine::FrameTarget::WindowCopy;
  std::unique_ptr<engine::Gles3Renderer> renderer = engine::Gles3Renderer::Create(target);
  if (renderer) {
    renderer->SetOverdrawView(options.overdraw);
    renderer->SetPixelScale(window->pixelScale());
  }
  return renderer;
}

// The window build's real-time clock follows SDL's ticks from now on.
void FollowTheRealClock() {
  const uint64_t start = SDL_GetTicks64();
  engine::Time::SetRealtimeSource([start] { return static_cast<double>(SDL_GetTicks64() - start) / 1000.0; });
}

// The sound card for a window on screen; silence otherwise, or when there is no device. Nothing
// reads a record of the app's own sounds, so none is kept.
std::unique_ptr<engine::AudioBackend> OpenAudio(const AppOptions& options) {
  if (options.headless || options.offscreen) return std::make_unique<engine::NullAudioBackend>();
  if (auto mixer = engine::CreateSdlMixerBackend()) return mixer;
  engine::Debug::LogWarning("no audio device: playing silently");
  return std::make_unique<engine::NullAudioBackend>();
}

// Steps the world, counting frames, until the game asks to quit or the frame limit is reached.
class FrameStepper {
 public:
  FrameStepper(engine::World& world, std::optional<uint64_t> limit)
      : world_(world), render_(*world.GetSystem<engine::RenderSystem>()), limit_(limit) {}
  bool Done() const { return engine::Application::IsQuitRequested() || (limit_ && frames_ >= *limit_); }
  bool LastFrameNext() const { return limit_ && frames_ + 1 >= *limit_; }
  // A step that does not draw runs the same logic as one that does; the renderer sees nothing of it.
  void Step(bool draw = true) {
    render_.setDrawing(draw);
    world_.Step();
    ++frames_;
  }

 private:
  engine::World& world_;
  engine::RenderSystem& render_;
  std::optional<uint64_t> limit_;
  uint64_t frames_ = 0;
};

// Headless and offscreen: one step after another, as fast as they go.
void PlayFixedSteps(FrameStepper& stepper, engine::Window* window) {
  while (!stepper.Done()) {
    if (window) window->PumpEvents(engine::SdlInput::HandleEvent);
    stepper.Step();
  }
}

// On screen: one step per 1/60 s of real time. When drawing cannot keep up, the steps owed run
// without drawing but the last, which is presented: the game keeps its speed and draws less often.
// The last frame of a limited run is always drawn, for its screenshot.
void PlayInRealTime(FrameStepper& stepper, engine::Window& window) {
  const uint64_t start = SDL_GetPerformanceCounter();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  CatchUpClock clock(kMaxStepsPerPresent);
  FrameRateLine rate;
  while (!stepper.Done()) {
    window.PumpEvents(engine::SdlInput::HandleEvent);
    const double now = static_cast<double>(SDL_GetPerformanceCounter() - start) / freq;
    const int owed = clock.StepsOwed(now);
    int steps = 0, drawn = 0;
    for (; steps < owed && !stepper.Done(); ++steps) {
      const bool draw = steps == owed - 1 || stepper.LastFrameNext();
      stepper.Step(draw);
      drawn += draw ? 1 : 0;
    }
    rate.Add(now, steps, drawn);
    if (drawn > 0)
      window.Present();
    else
      SDL_Delay(1);
  }
}

bool SaveScreenshot(engine::Renderer& renderer, const std::string& path) {
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  if (!renderer.ReadPixels(rgba, w, h)) {
    engine::UserMessage::Show("screenshot: this renderer cannot read pixels (use --offscreen or a window)");
    return false;
  }
  if (!engine::WritePng(path, rgba, w, h)) {  // the log has the reason
    engine::UserMessage::Show("screenshot: cannot write " + path);
    return false;
  }
  engine::Debug::Log("screenshot: " + path);
  return true;
}
}  // namespace

int RunGame(const AppOptions& options) {
  if (options.headless && !options.screenshotFile.empty())
    return StartFailed("--screenshot needs a drawn frame: use --offscreen or a window");
  SetUpPlatform(options);
  std::unique_ptr<engine::Window> window;
  if (!options.headless) {
    window = OpenWindow(options.offscreen);
    if (!window) return StartFailed("cannot open a window with OpenGL ES 3.0; try --headless");
  }

  engine::World world;
  if (!options.FixedClock()) FollowTheRealClock();

  engine::RunOptions run;
  run.renderer = CreateRenderer(window.get(), options);
  if (!run.renderer) return StartFailed("cannot start the OpenGL ES 3.0 renderer");
  engine::Renderer& renderer = *run.renderer;
  run.audio = OpenAudio(options);
  run.seed = options.seed;
  if (!options.inputFiles.empty()) {
    run.script.emplace();
    if (!run.script->LoadFiles(options.inputFiles)) return ScriptRefused(*run.script);
  }
  engine::SetUpRun(world, std::move(run));

  content::RegisterAll();
  if (!options.scene.empty()) {
    if (!engine::SceneManager::HasScene(options.scene))
      return StartFailed("no scene named \"" + options.scene + "\"", kExitNoSuchScene);
    game::Logo::SetFirstScene(options.scene);
  }
  PresetSave(options.saveSlots);
  world.LoadSceneNow(engine::SceneManager::StartScene());

  FrameStepper stepper(world, options.frames);
  if (window && !options.offscreen)
    PlayInRealTime(stepper, *window);
  else
    PlayFixedSteps(stepper, window.get());

  int code = 0;
  if (!options.screenshotFile.empty() && !SaveScreenshot(renderer, options.screenshotFile)) code = kExitFailed;
  world.SendApplicationQuit();
  engine::Audio::SetBackend(nullptr);  // close the mixer before SDL goes
  return code;
}

}  // namespace app
