/*
 * Runs real offscreen windows through creation, resizing and event handling. Creation must set the
 * Screen size, which is the game's layout, while the window keeps its own drawable size.
 * PumpEvents takes events from SDL's queue, deals with quit and size changes itself and passes
 * input to the handler, with mouse positions converted to layout units. The quit request, the
 * Screen size and the SDL queue are shared by the whole process, so the tests set or clear what
 * they depend on.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/render/window/Window.h"

namespace engine {
namespace {

// Returns whatever Window::Create gives, so callers assert that it is not null before using it.
std::unique_ptr<Window> MakeOffscreen(int w, int h, OffscreenMethod method = OffscreenMethod::Auto) {
  WindowOptions options;
  options.width = w;
  options.height = h;
  options.offscreen = true;
  options.offscreenMethod = method;
  return Window::Create(options);
}

TEST(WindowTest, AnOffscreenWindowMakesAContextAndSetsTheScreenSize) {
  // A size no test window asks for, so 540 by 960 below can only come from the creation.
  Screen::SetSize(1, 1);
  auto window = MakeOffscreen(540, 960);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->offscreen());
  EXPECT_NE(window->method(), OffscreenMethod::Auto);
  EXPECT_EQ(Screen::width(), 540);
  EXPECT_EQ(Screen::height(), 960);
}

TEST(WindowTest, AnEnvironmentDriverDoesNotSendAnOffscreenRunToADisplay) {
  const char* old = std::getenv("SDL_VIDEODRIVER");
  // Copied because setenv may invalidate the pointer from getenv. Afterwards old only tells
  // whether the variable was set.
  std::string saved = old ? old : "";
  setenv("SDL_VIDEODRIVER", "x11", 1);
  auto window = MakeOffscreen(32, 32, OffscreenMethod::SdlOffscreenDriver);
  // The environment is put back before the assertions, since a failed ASSERT leaves the test at
  // once and later tests would inherit "x11".
  if (old)
    setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_VIDEODRIVER");
  ASSERT_NE(window, nullptr);
  EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "offscreen");
}

TEST(WindowTest, ABadSizeFallsBackToThePortraitDefault) {
  LogRecorder log;
  auto window = MakeOffscreen(-3, 0);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->width(), 540);
  EXPECT_EQ(window->height(), 960);
  EXPECT_TRUE(log.Contains("bad size"));
}

TEST(WindowTest, HiddenWindowWorksWhereThereIsADisplay) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
  auto window = MakeOffscreen(64, 64, OffscreenMethod::HiddenWindow);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->method(), OffscreenMethod::HiddenWindow);
}

// Each test of this fixture gets a fresh 100 by 200 window made with the offscreen method given as
// its parameter.
class WindowEvents : public ::testing::TestWithParam<OffscreenMethod> {
 protected:
  void SetUp() override {
    Application::ResetQuit();
    window_ = MakeOffscreen(100, 200, GetParam());
    // A fatal failure in SetUp keeps the test body from running, so the tests may use window_
    // unchecked.
    ASSERT_NE(window_, nullptr);
    window_->PumpEvents(nullptr);  // whatever the driver queued at creation
  }
  void TearDown() override { Application::ResetQuit(); }

  // SDL copies the event into its queue, so the address of a parameter is enough. The result is 1
  // when queued, 0 when filtered out and negative on error.
  static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  static SDL_Event WindowEvent(Uint8 which, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
  }

  std::unique_ptr<Window> window_;
};

TEST_P(WindowEvents, InputGoesToTheHandlerAndAppEventsAreHandled) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  Push(key);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.x = 0.5f;
  Push(finger);
  Push(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 300, 400));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);

  std::vector<Uint32> seen;
  window_->PumpEvents([&](const SDL_Event& e) { seen.push_back(e.type); });
  // Four events were pushed, but the size change and the quit are handled by the window and do not
  // reach the handler.
  EXPECT_EQ(seen, (std::vector<Uint32>{SDL_KEYDOWN, SDL_FINGERDOWN}));
  EXPECT_TRUE(Application::IsQuitRequested());
  // The drawable follows the system; the game's layout stays what the offscreen run asked for.
  EXPECT_EQ(window_->width(), 300);
  EXPECT_EQ(Screen::width(), 100);
  EXPECT_EQ(Screen::height(), 200);
}

TEST_P(WindowEvents, AScaledWindowKeepsTheGamesLayoutAndItsMousePositions) {
  WindowOptions options;
  options.offscreen = true;
  options.offscreenMethod = GetParam();
  // No size is given, so the default layout of 540 by 960 applies, and the drawable becomes 540 *
  // 0.75 = 405 by 960 * 0.75 = 720.
  options.pixelScale = 0.75f;
  // Destroys the fixture's window first. Assigning directly would create the new one while the old
  // one still exists.
  window_.reset();
  window_ = Window::Create(options);
  ASSERT_NE(window_, nullptr);
  window_->PumpEvents(nullptr);
  EXPECT_EQ(window_->width(), 405);
  EXPECT_EQ(window_->height(), 720);
  EXPECT_EQ(Screen::width(), 540);
  EXPECT_EQ(Screen::height(), 960);

  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 300;
  down.button.y = 603;
  Push(down);
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 3;
  move.motion.y = 719;
  move.motion.xrel = -6;
  Push(move);
  // Queued behind the mouse events, which belong to the drawable of 405 by 720.
  Push(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 300, 600));
  std::vector<SDL_Event> seen;
  window_->PumpEvents([&](const SDL_Event& e) { seen.push_back(e); });
  ASSERT_EQ(seen.size(), 2u);
  // Positions are divided by the scale: 300 / 0.75 = 400 and 603 / 0.75 = 804. Further down, 719 /
  // 0.75 = 958.67 rounds to 959, still inside the 960 rows, and the relative motion of -6 becomes
  // -8.
  EXPECT_EQ(seen[0].button.x, 400);
  EXPECT_EQ(seen[0].button.y, 804);
  EXPECT_EQ(seen[1].motion.x, 4);
  EXPECT_EQ(seen[1].motion.y, 959);
  EXPECT_EQ(seen[1].motion.xrel, -8);
  // A resized offscreen drawable keeps the game's layout, as a headless run has it.
  EXPECT_EQ(window_->width(), 300);
  EXPECT_EQ(Screen::width(), 540);
  EXPECT_EQ(Screen::height(), 960);
}

TEST_P(WindowEvents, ANullInputHandlerIsFine) {
  SDL_Event key{};
  key.type = SDL_KEYUP;
  Push(key);
  window_->PumpEvents(nullptr);
  window_->PumpEvents({});
  SUCCEED();
}

// Runs each TEST_P once per method. HiddenWindow is left out because it needs a display. The
// lambda supplies the test name suffix, which googletest limits to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Methods, WindowEvents,
                         ::testing::Values(OffscreenMethod::SdlOffscreenDriver, OffscreenMethod::DirectEgl),
                         [](const ::testing::TestParamInfo<OffscreenMethod>& info) {
                           return info.param == OffscreenMethod::SdlOffscreenDriver ? "SdlOffscreenDriver"
                                                                                    : "DirectEgl";
                         });

}  // namespace
}  // namespace engine
