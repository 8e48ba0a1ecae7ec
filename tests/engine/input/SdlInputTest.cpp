/*
 * Builds SDL events by hand, passes them to SdlInput::HandleEvent and checks what Input reports
 * after the next NewFrame. Mouse events carry pixels from the top left, finger events carry
 * fractions of the window, and both end up as pixels from the bottom left of the 200 x 400 screen.
 * Input and SdlInput both keep state between calls, so it is reset around each test. Several tests
 * use more than one NewFrame because a phase or a button edge belongs to a single frame.
 */
#include "engine/input/sdl/SdlInput.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "InputTestFixture.h"

using engine::Input;
using engine::SdlInput;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// Adds the reset of SdlInput to that of the base. The base sets up first and tears down last, so
// the screen has its test size whenever SdlInput is reset.
class SdlInputTest : public InputTestFixture {
 protected:
  void SetUp() override {
    InputTestFixture::SetUp();
    SdlInput::Reset();
  }
  void TearDown() override {
    SdlInput::Reset();
    InputTestFixture::TearDown();
  }

  // The default device, 0, stands for an ordinary mouse; SDL_TOUCH_MOUSEID marks an event that SDL
  // made from a touch.
  static SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  static SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
  }
  // SDL gives finger positions as fractions from 0 to 1, so x = 0.25 means pixel 50 on the 200
  // pixel wide screen.
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  // A nonzero repeat marks a key event that comes from holding the key down, not from a new press.
  static SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
  }
};

TEST_F(SdlInputTest, MouseButtonsMapToZeroOneTwo) {
  struct Case {
    Uint8 sdl;
    int button;
  };
  // SDL numbers the buttons left 1, middle 2, right 3, while Input has right as 1 and middle as 2,
  // so subtracting one would swap the last two.
  for (Case c : {Case{SDL_BUTTON_LEFT, 0}, Case{SDL_BUTTON_RIGHT, 1}, Case{SDL_BUTTON_MIDDLE, 2}}) {
    SCOPED_TRACE(c.button);
    Input::Reset();
    SdlInput::HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, c.sdl, 30, 100));
    Input::NewFrame();
    // Checks the other two buttons as well, so a press that reaches more than one is caught.
    for (int b = 0; b < 3; ++b) EXPECT_EQ(Input::GetMouseButtonDown(b), b == c.button) << b;
    // 100 pixels from the top of a 400 pixel screen is 300 from the bottom.
    EXPECT_EQ(Input::mousePosition(), Vector2(30, 300));
    SdlInput::HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, c.sdl, 30, 100));
    Input::NewFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(c.button));
  }
}

TEST_F(SdlInputTest, OtherMouseButtonsAreIgnoredQuietly) {
  engine::LogRecorder log;
  SdlInput::HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 30, 100));
  Input::NewFrame();
  for (int b = 0; b < 3; ++b) EXPECT_FALSE(Input::GetMouseButton(b));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SdlInputTest, MouseMotionMovesTheMouseAndTheMouseTouch) {
  SdlInput::HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10));
  // Puts the press in a frame of its own, so that the motion is reported as Moved in the next one.
  // The left button alone is enough to create a touch.
  Input::NewFrame();
  SdlInput::HandleEvent(MouseMotion(40, 50));
  Input::NewFrame();
  EXPECT_EQ(Input::mousePosition(), FromTop(40, 50));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).position, FromTop(40, 50));
}

TEST_F(SdlInputTest, TouchCopiesOfMouseEventsAreIgnored) {
  // SDL can send mouse copies of touch events. Sent without their finger event they must leave no
  // trace: no button, no touch, and the mouse still at its reset position.
  SdlInput::HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID));
  SdlInput::HandleEvent(MouseMotion(40, 50, SDL_TOUCH_MOUSEID));
  Input::NewFrame();
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::mousePosition(), Vector2(0, 0));

  // With the finger itself reported, the copy must not add a second press or move the mouse.
  SdlInput::HandleEvent(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
  SdlInput::HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID));
  SdlInput::HandleEvent(MouseMotion(1, 1, SDL_TOUCH_MOUSEID));
  Input::NewFrame();
  EXPECT_EQ(Input::touchCount(), 1);
  // The finger itself presses button 0 and places the mouse at 0.5 * 200 = 100 and 0.5 * 400 =
  // 200. The copied button up must not release it.
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), FromTop(100, 200));
}

TEST_F(SdlInputTest, FingersAreScaledToTheScreenAndGetSmallIds) {
  // Too large for 32 bits, so SDL's id cannot simply be cut down to an int; fingers get small ids
  // in the order they go down.
  const SDL_FingerID bigId = 987654321012LL;
  SdlInput::HandleEvent(Finger(SDL_FINGERDOWN, bigId, 0.25f, 0.75f));
  SdlInput::HandleEvent(Finger(SDL_FINGERDOWN, 42, 1.0f, 0.0f, 2));
  Input::NewFrame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  // 0.25 * 200 = 50 and 0.75 * 400 = 300 from the top, which reads back as 100 from the bottom.
  EXPECT_EQ(Input::GetTouch(0).position, FromTop(50, 300));
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).position, FromTop(200, 0));

  SdlInput::HandleEvent(Finger(SDL_FINGERMOTION, bigId, 0.5f, 0.75f));
  SdlInput::HandleEvent(Finger(SDL_FINGERUP, 42, 1.0f, 0.0f, 2));
  Input::NewFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).position, FromTop(100, 300));
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);

  // The freed id is handed out again.
  SdlInput::HandleEvent(Finger(SDL_FINGERDOWN, 77, 0.0f, 0.0f));
  Input::NewFrame();
  ASSERT_EQ(Input::touchCount(), 2);
  // Finger 42 ended in the frame before, so the new finger gets id 1, not 2, while the first
  // finger keeps id 0.
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}

TEST_F(SdlInputTest, FingerEventsForUnknownFingersAreIgnored) {
  // A motion or an up without an earlier down must not create a touch or claim a finger id.
  SdlInput::HandleEvent(Finger(SDL_FINGERMOTION, 9, 0.5f, 0.5f));
  SdlInput::HandleEvent(Finger(SDL_FINGERUP, 9, 0.5f, 0.5f));
  Input::NewFrame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInputTest, KeysMapToTheGamesKeys) {
  struct Case {
    SDL_Keycode sym;
    Input::Key key;
  };
  // Both SDLK_MENU and SDLK_AC_BACK, the back button on Android, arrive as Menu.
  for (Case c : {Case{SDLK_ESCAPE, Input::Key::Escape}, Case{SDLK_HOME, Input::Key::Home},
                 Case{SDLK_MENU, Input::Key::Menu}, Case{SDLK_AC_BACK, Input::Key::Menu}}) {
    SCOPED_TRACE(SDL_GetKeyName(c.sym));
    Input::Reset();
    SdlInput::HandleEvent(KeyEvent(SDL_KEYDOWN, c.sym));
    Input::NewFrame();
    // Looks at the three keys each time, so a symbol that sets a second key fails too.
    for (auto k : {Input::Key::Escape, Input::Key::Home, Input::Key::Menu})
      EXPECT_EQ(Input::GetKey(k), k == c.key) << static_cast<int>(k);
    SdlInput::HandleEvent(KeyEvent(SDL_KEYUP, c.sym));
    Input::NewFrame();
    EXPECT_FALSE(Input::GetKey(c.key));
  }
}

TEST_F(SdlInputTest, KeyRepeatsAndOtherKeysChangeNothing) {
  // The letter has no key in the game, and the repeat must not count as a press even though Escape
  // is not held.
  SdlInput::HandleEvent(KeyEvent(SDL_KEYDOWN, SDLK_a));
  SdlInput::HandleEvent(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE, 1));  // a repeat without its press
  Input::NewFrame();
  for (auto k : {Input::Key::Escape, Input::Key::Home, Input::Key::Menu}) EXPECT_FALSE(Input::GetKey(k));
}

}  // namespace
