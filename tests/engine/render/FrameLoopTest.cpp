/*
 * Steps a World that owns a RenderSystem and checks both ends of the frame: GUI calls made by
 * behaviours reach the renderer as ordered quads, and SDL events reach behaviours or the window's
 * input handler. A NullRenderer keeps the quads of the last frame, so no pixels are needed. GUI
 * state and SDL's event queue are shared across tests, so each test resets or drains what it uses
 * before measuring.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/gui/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/render/window/Window.h"

namespace engine {
namespace {

// Runs a test's lambda as its OnGUI. The lambdas capture locals by reference, so those locals must
// outlive the last Step.
class GuiDrawer : public Behaviour {
 public:
  explicit GuiDrawer(std::function<void()> draw) : draw_(std::move(draw)) {}
  void OnGUI() override { draw_(); }

 private:
  std::function<void()> draw_;
};

class AppEventProbe : public Behaviour {
 public:
  std::vector<std::string> seen;
  void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
};

TEST(FrameLoopTest, TheWorldsGuiPassReachesTheRendererBackToFrontWithTintsKeptApart) {
  GUI::Reset();
  World world;
  Screen::SetSize(540, 960);
  // The render system takes ownership; this raw pointer is for reading results and is good while
  // the world lives.
  auto* null = new NullRenderer();
  world.AddSystem(std::make_unique<RenderSystem>(std::unique_ptr<Renderer>(null)));
  Texture fade(1, 1, "fade"), panel(1, 1, "panel");
  // Created first but expected last in the quad list: the depth of -100 has to outweigh creation
  // order.
  GameObject::Create("fader")->AddComponent<GuiDrawer>([&] {
    GUI::setDepth(-100);  // in front of everything
    GUI::setColor(Color(0, 0, 0, 0.5f));
    GUI::DrawTexture(Rect(0, 0, 540, 960), &fade);
  });
  // Sets neither depth nor colour, so a white quad proves the fader's tint did not leak into this
  // one.
  GameObject::Create("hud")->AddComponent<GuiDrawer>([&] { GUI::DrawTexture(Rect(10, 10, 100, 20), &panel); });

  world.Step();
  // Two quads after a second frame show that the list is replaced, not added to.
  world.Step();
  EXPECT_EQ(null->frameCount(), 2u);
  ASSERT_EQ(null->lastFrameQuads().size(), 2u);
  EXPECT_EQ(null->lastFrameQuads()[0].texture, &panel);  // behind
  EXPECT_EQ(null->lastFrameQuads()[0].color, Color::White());
  EXPECT_EQ(null->lastFrameQuads()[1].texture, &fade);
  EXPECT_EQ(null->lastFrameQuads()[1].color, Color(0, 0, 0, 0.5f));
  GUI::Reset();
}

std::unique_ptr<Window> SmallOffscreenWindow() {
  WindowOptions options;
  options.offscreen = true;
  options.width = 64;
  options.height = 64;
  return Window::Create(options);
}

TEST(FrameLoopTest, WindowAppEventsReachBehavioursOncePerChange) {
  World world;
  auto window = SmallOffscreenWindow();
  ASSERT_NE(window, nullptr);
  world.AddSystem(std::make_unique<RenderSystem>(std::make_unique<NullRenderer>(), window.get()));
  auto* probe = GameObject::Create("probe")->AddComponent<AppEventProbe>();
  window->PumpEvents(nullptr);  // what the driver queued at creation
  probe->seen.clear();

  auto push = [](Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event e{};
    e.type = type;
    e.window.event = windowEvent;
    // SDL_PushEvent returns 1 when queued and 0 when filtered out.
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  };
  // Six events make four calls: MINIMIZED and WILLENTERBACKGROUND are one pause,
  // DIDENTERFOREGROUND and RESTORED one resume.
  push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
  push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
  push(SDL_APP_WILLENTERBACKGROUND);  // a phone sends both: one pause
  push(SDL_APP_DIDENTERFOREGROUND);
  push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
  push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
  world.Step();  // the render system pumps the window's events first thing
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

TEST(FrameLoopTest, TheRenderSystemsPumpSendsInputToTheWindowsOwnHandler) {
  World world;
  auto window = SmallOffscreenWindow();
  ASSERT_NE(window, nullptr);
  world.AddSystem(std::make_unique<RenderSystem>(std::make_unique<NullRenderer>(), window.get()));
  window->PumpEvents(nullptr);  // what the driver queued at creation
  std::vector<Uint32> seen;
  // Set after the drain, so that start-up events cannot spoil the exact comparison below.
  window->SetInputHandler([&](const SDL_Event& e) { seen.push_back(e.type); });

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  ASSERT_EQ(SDL_PushEvent(&key), 1);
  world.Step();
  EXPECT_EQ(seen, (std::vector<Uint32>{SDL_KEYDOWN}));
}

}  // namespace
}  // namespace engine
