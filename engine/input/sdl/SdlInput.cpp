/*
 * Translates SDL mouse, touch and key events into Input's queue calls, dropping those the game
 * does not read. Touches go through HandleFinger, which uses a map shared across events: a down
 * adds the finger under a small id, moves look it up, and the up frees the id for reuse. Entries
 * leave only on an up or through Reset, so a finger whose up never arrives keeps its id until
 * then.
 */
#include "engine/input/sdl/SdlInput.h"

#include <SDL.h>

#include <map>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// SDL finger ids are large, device-specific numbers; the game sees small ones (0 for the first
// finger down), as a phone reports them.
constexpr int kMaxTrackedFingers = 32;
using SdlFinger = std::pair<SDL_TouchID, SDL_FingerID>;

// Keyed by device and finger together, since finger ids are only told apart within one touch
// device.
std::map<SdlFinger, int>& Fingers() {
  static std::map<SdlFinger, int> fingers;
  return fingers;
}

// The map is ordered by SDL key, not by id, so each hit raises the candidate and restarts the
// scan. With ids 0 and 2 in use, 0 is taken, then 1 survives a full pass and is returned.
int LowestFreeFingerId() {
  int id = 0;
  bool taken = true;
  while (taken) {
    taken = false;
    for (auto& [key, used] : Fingers())
      if (used == id) {
        taken = true;
        ++id;
        break;
      }
  }
  return id;
}

// -1 for buttons the game does not read.
int MouseButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

bool KeyFor(SDL_Keycode sym, Input::Key& key) {
  switch (sym) {
    case SDLK_ESCAPE:
      key = Input::Key::Escape;
      return true;
    case SDLK_HOME:
      key = Input::Key::Home;
      return true;
    case SDLK_MENU:
    case SDLK_AC_BACK:
      key = Input::Key::Menu;
      return true;
    default:
      return false;
  }
}

void HandleFinger(const SDL_TouchFingerEvent& f, Uint32 type) {
  // SDL gives finger positions as fractions of the window, so 0.5 on a 1080-pixel width becomes
  // 540. y still counts from the top, as the queue calls expect.
  const float x = f.x * static_cast<float>(Screen::width());
  const float y = f.y * static_cast<float>(Screen::height());
  auto& fingers = Fingers();
  const SdlFinger key{f.touchId, f.fingerId};
  auto it = fingers.find(key);
  if (type == SDL_FINGERDOWN) {
    // A repeated down for a finger already tracked keeps its id and is queued again.
    if (it == fingers.end()) {
      if (static_cast<int>(fingers.size()) >= kMaxTrackedFingers) {
        Debug::LogWarning("SdlInput: too many fingers down, finger ignored");
        return;
      }
      it = fingers.emplace(key, LowestFreeFingerId()).first;
    }
    Input::QueueFingerDown(it->second, x, y);
    return;
  }
  if (it == fingers.end()) return;  // went down before we were listening
  if (type == SDL_FINGERMOTION) {
    Input::QueueFingerMove(it->second, x, y);
  } else {
    // The id is read before the erase, which invalidates the iterator.
    Input::QueueFingerUp(it->second, x, y);
    fingers.erase(it);
  }
}

}  // namespace

void SdlInput::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL copies touches as mouse events too; the finger events already carry them.
      if (e.button.which == SDL_TOUCH_MOUSEID) return;
      const int button = MouseButtonIndex(e.button.button);
      if (button < 0) return;
      Input::QueueMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN, static_cast<float>(e.button.x),
                              static_cast<float>(e.button.y));
      return;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      Input::QueueMouseMove(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(e.tfinger, e.type);
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A held key repeats its down event; only the first press is queued.
      if (e.key.repeat) return;
      Input::Key key;
      if (KeyFor(e.key.keysym.sym, key)) Input::QueueKey(key, e.type == SDL_KEYDOWN);
      return;
    }
    default:
      return;
  }
}

void SdlInput::Reset() { Fingers().clear(); }

}  // namespace engine
