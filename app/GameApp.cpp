#include "app/GameApp.h"

#include "app/EngineSystems.h"

#include <SDL.h>

#include <memory>

#include "content/Content.h"
#include "engine/audio/Audio.h"
#include "engine/audio/recording/RecordingAudioBackend.h"
#include "engine/audio/sdl_mixer/CreateSdlMixerBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInputSystem.h"
#include "engine/input/sdl/SdlInput.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screenshot.h"
#include "engine/render/gles3/Gles3Renderer.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/render/window/Window.h"
#include "game/scenes/Logo.h"

namespace app {
namespace {
constexpr int kWidth = 540;
constexpr int kHeight = 960;
// After a stall the window build catches up by at most this many steps per presented frame.
constexpr int kMaxStepsPerPresent = 4;

bool SaveScreenshot(engine::Renderer& renderer, const std::string& path) {
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  if (!renderer.ReadPixels(rgba, w, h)) {
    engine::Debug::LogError("screenshot: this renderer cannot read pixels (use --offscreen or a window)");
    return false;
  }
  if (!engine::WritePng(path, rgba, w, h)) {
    engine::Debug::LogError("screenshot: cannot write " + path);
    return false;
  }
  engine::Debug::Log("screenshot: " + path);
  return true;
}
}  // namespace

int RunGame(const AppOptions& options) {
  engine::Debug::EnableStdout(options.log);
  engine::Platform::SetAppId("orvane");
  if (!options.dataDir.empty()) engine::Platform::SetDataFolder(options.dataDir);
  if (options.seed) {
    engine::Random::InitState(*options.seed);
    engine::Random::SetSeedFixed(true);
  } else {
    engine::Random::InitStateFromClock();
  }
  engine::Screen::SetSize(kWidth, kHeight);

  std::unique_ptr<engine::Window> window;
  if (!options.headless) {
    engine::WindowOptions wo;
    wo.title = "Orvane";
    wo.width = kWidth;
    wo.height = kHeight;
    wo.offscreen = options.offscreen;
    window = engine::Window::Create(wo);
    if (!window) {
      engine::Debug::EnableStdout(true);
      engine::Debug::LogError("cannot open a window with OpenGL ES 3.0; try --headless");
      return 1;
    }
  }

  engine::World world;
  if (!options.FixedClock()) {
    const uint64_t start = SDL_GetTicks64();
    engine::Time::SetRealtimeSource([start] { return static_cast<double>(SDL_GetTicks64() - start) / 1000.0; });
  }

  std::unique_ptr<engine::Renderer> renderer;
  if (window) renderer = engine::Gles3Renderer::Create(!options.offscreen);
  if (window && !renderer) {
    engine::Debug::EnableStdout(true);
    engine::Debug::LogError("cannot start the OpenGL ES 3.0 renderer");
    return 1;
  }
  if (!renderer) renderer = std::make_unique<engine::NullRenderer>();
  engine::Renderer* rendererView = renderer.get();

  if (options.headless || options.offscreen) {
    engine::Audio::SetBackend(std::make_unique<engine::RecordingAudioBackend>());
  } else if (auto mixer = engine::CreateSdlMixerBackend()) {
    engine::Audio::SetBackend(std::move(mixer));
  } else {
    engine::Debug::LogWarning("no audio device: playing silently");
    engine::Audio::SetBackend(std::make_unique<engine::RecordingAudioBackend>());
  }

  if (!options.inputFile.empty()) {
    engine::ScriptedInput script;
    if (!script.LoadFile(options.inputFile)) {
      engine::Debug::EnableStdout(true);
      engine::Debug::LogError("cannot read the input script " + options.inputFile);
      return 1;
    }
    world.AddSystem(std::make_unique<engine::ScriptedInputSystem>(std::move(script)));
  }
  app::AddEngineSystems(world, std::move(renderer));

  content::RegisterAll();
  if (!options.scene.empty()) {
    if (!engine::SceneManager::HasScene(options.scene)) {
      engine::Debug::EnableStdout(true);
      engine::Debug::LogError("no scene named \"" + options.scene + "\"");
      return 2;
    }
    game::Logo::SetFirstScene(options.scene);
  }
  world.LoadSceneNow(engine::SceneManager::StartScene());

  uint64_t frames = 0;
  auto done = [&] { return engine::Application::IsQuitRequested() || (options.frames && frames >= *options.frames); };
  if (!window || options.offscreen) {
    while (!done()) {
      if (window) window->PumpEvents(engine::SdlInput::HandleEvent);
      world.Step();
      ++frames;
    }
  } else {
    // Step once per 1/60 s of real time and present what the last step drew.
    uint64_t last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    double owed = engine::Time::kFixedStep;
    while (!done()) {
      window->PumpEvents(engine::SdlInput::HandleEvent);
      const uint64_t now = SDL_GetPerformanceCounter();
      owed += static_cast<double>(now - last) / freq;
      last = now;
      int steps = 0;
      while (owed >= engine::Time::kFixedStep && steps < kMaxStepsPerPresent && !done()) {
        world.Step();
        ++frames;
        ++steps;
        owed -= engine::Time::kFixedStep;
      }
      if (steps == kMaxStepsPerPresent) owed = 0;  // drop what we cannot catch up on
      if (steps > 0)
        window->Present();
      else
        SDL_Delay(1);
    }
  }

  int code = 0;
  if (!options.screenshotFile.empty() && !SaveScreenshot(*rendererView, options.screenshotFile)) code = 1;
  world.SendApplicationQuit();
  engine::Audio::SetBackend(nullptr);  // close the mixer before SDL goes
  return code;
}

}  // namespace app
