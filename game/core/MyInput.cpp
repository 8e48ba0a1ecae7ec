/*
 * Samples the engine's mouse and touch input once a frame into static arrays, which the Get and Is
 * queries then read, so callers within a frame see the same state. Update runs the touch pass
 * before TouchSlide, because the slide works on the touches just stored. The tap counter and the
 * slide carry state from frame to frame, so skipping updates distorts them. Button and touch flags
 * are rebuilt on each pass.
 */
#include "game/core/MyInput.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/Draw.h"

namespace game {
namespace {

bool ValidButton(int button, const char* query) {
  if (button >= 0 && button < MyInput::MOUSE_BUTTONS) return true;
  engine::Debug::LogError(std::string("MyInput::") + query + ": no mouse button " + std::to_string(button));
  return false;
}

// Guards the array access in the tap queries: only ids 0 and 1 exist, and another id is logged and
// answered with 0 or false.
bool ValidSlot(int id, const char* query) {
  if (id >= 0 && id < MyInput::touchIndex) return true;
  engine::Debug::LogError(std::string("MyInput::") + query + ": no touch slot " + std::to_string(id));
  return false;
}

// Stays silent when the slot is empty or out of range, since having no finger down is an ordinary
// state.
bool PresentTouch(int i) { return i >= 0 && i < MyInput::touchCount && MyInput::touchData[i].has_value(); }

}  // namespace

void MyInput::InitInput() {
  // The queries compare with 1, so -1 here and 0 in Reset both read as not pressed.
  nowMouseClick.fill(-1);
  lastMouseClick.fill(-1);
  nowMousePush.fill(-1);
  nowMouseRelease.fill(-1);
  nowTimeClick.fill(0);
  lastTimeClick.fill(0);
  mousePos = engine::Vector2(0, 0);
  touchCount = 0;
  for (auto& slot : touchData) slot.reset();
  nowTimeTouch.fill(0);
  lastTimeTouch.fill(0);
  tapCount.fill(0);
  isTap.fill(false);
  // The slide state carries over: a finger held across a scene change keeps sliding.
}

void MyInput::Update() {
  UpdateMouse();
  UpdateTouch();
  TouchSlide();
}

void MyInput::UpdateMouse() {
  mousePos = engine::Input::mousePosition();
  // Last frame's values must be saved before the loop overwrites them, because GetMouseDoubleClick
  // compares the two sets.
  lastTimeClick = nowTimeClick;
  lastMouseClick = nowMouseClick;
  for (int b = 0; b < MOUSE_BUTTONS; ++b) {
    nowMouseClick[b] = -1;
    nowMousePush[b] = -1;
    nowMouseRelease[b] = -1;
    if (engine::Input::GetMouseButtonDown(b)) {
      nowMouseClick[b] = 1;
      nowTimeClick[b] = engine::Time::time();
    }
    if (engine::Input::GetMouseButton(b)) nowMousePush[b] = 1;
    if (engine::Input::GetMouseButtonUp(b)) nowMouseRelease[b] = 1;
  }
}

void MyInput::UpdateTouch() {
  // Fingers beyond the second are ignored.
  touchCount = std::clamp(engine::Input::touchCount(), 0, touchIndex);
  // Runs over both slots, not just the present touches, so a finger that was lifted leaves no old
  // data behind.
  for (int j = 0; j < touchIndex; ++j) {
    touchData[j].reset();
    lastTimeTouch[j] = nowTimeTouch[j];
  }
  const float now = engine::Time::time();
  for (int j = 0; j < touchCount; ++j) {
    touchData[j] = MyTouch(engine::Input::GetTouch(j));
    if (touchData[j]->touch.phase != engine::TouchPhase::Began) continue;
    nowTimeTouch[j] = now;
    // A touch that begins while the window is still open keeps the count, which is how repeated
    // taps add up.
    if (!isTap[j]) {
      // A touch in a closed window opens a new one and starts a new count.
      lastTimeTouch[j] = now;
      isTap[j] = true;
      tapCount[j] = 0;
    }
  }
  // A tap counts when the touch ends at least 0.01 s and less than 0.3 s after it began. Touches
  // from 1.00 to 1.10 and from 1.20 to 1.28 give a count of 2, as the second began inside the
  // first one's window and restarted the timing. By 1.55 the window has closed, but the count
  // stays readable until a new one opens.
  for (int j = 0; j < touchIndex; ++j) {
    const float sinceStart = now - lastTimeTouch[j];
    if (sinceStart < TAP_INVALID_TIME) continue;
    if (sinceStart >= TAP_INTERVAL) {
      isTap[j] = false;
    } else if (touchData[j] && touchData[j]->touch.phase == engine::TouchPhase::Ended) {
      tapCount[j] += 1;
    }
  }
}

void MyInput::TouchSlide() {
  if (touchSlideState == 0) {
    if (GetTouchBegan(0)) {
      touchSlidePos = touchData[0]->touch.position;
      touchSlideState = 1;
    }
    return;
  }
  if (!GetTouch(1)) {
    touchSlideState = 0;
    return;
  }
  if (PresentTouch(0) && touchData[0]->touch.phase == engine::TouchPhase::Moved) {
    const engine::Vector2 position = touchData[0]->touch.position;
    // Passes on only the movement since the last step, then moves the anchor: from (100, 200) to
    // (110, 205) scrolls by (10, 5), and going on to (112, 205) scrolls by (2, 0).
    Draw::scrollScreen(position - touchSlidePos);
    touchSlidePos = position;
  }
}

// Takes a number of fingers, not a slot: GetTouch(1) is true when slot 0 is filled.
bool MyInput::GetTouch(int count) { return count > 0 && touchCount >= count; }

const MyTouch* MyInput::GetTouchData(int i) { return PresentTouch(i) ? &*touchData[i] : nullptr; }

engine::Vector2 MyInput::GetTouchPos(int i) {
  if (!PresentTouch(i)) {
    engine::Debug::LogError("MyInput::GetTouchPos: no touch in slot " + std::to_string(i));
    return engine::Vector2(0, 0);
  }
  return touchData[i]->touch.position;
}

// On a screen 1920 pixels high, y 1900 becomes 20. An absent slot yields (0, height), because
// GetTouchPos returns (0, 0) and that is flipped as well.
engine::Vector2 MyInput::GetTouchAjustPos(int i) {
  const engine::Vector2 p = GetTouchPos(i);
  return engine::Vector2(p.x, static_cast<float>(engine::Screen::height()) - p.y);
}

bool MyInput::GetTouchBegan(int i) { return PresentTouch(i) && touchData[i]->touch.phase == engine::TouchPhase::Began; }

bool MyInput::GetTouchRelease(int i) {
  return PresentTouch(i) && touchData[i]->touch.phase == engine::TouchPhase::Ended;
}

int MyInput::GetTap(int id) { return ValidSlot(id, "GetTap") ? tapCount[id] : 0; }

bool MyInput::IsTap(int id) { return ValidSlot(id, "IsTap") && isTap[id]; }

bool MyInput::GetMouseClick(int button) { return ValidButton(button, "GetMouseClick") && nowMouseClick[button] == 1; }

bool MyInput::GetMousePush(int button) { return ValidButton(button, "GetMousePush") && nowMousePush[button] == 1; }

bool MyInput::GetMouseRelease(int button) {
  return ValidButton(button, "GetMouseRelease") && nowMouseRelease[button] == 1;
}

bool MyInput::GetMouseDoubleClick(int button) {
  if (!ValidButton(button, "GetMouseDoubleClick")) return false;
  return nowMouseClick[button] == 1 && lastMouseClick[button] == 1 &&
         nowTimeClick[button] - lastTimeClick[button] <= DOUBLE_CLICK_TIME;
}

engine::Vector2 MyInput::GetMousePos() {
  return engine::Vector2(mousePos.x, static_cast<float>(engine::Screen::height()) - mousePos.y);
}

MyInput::DeviceOrientation MyInput::GetDeviceOrientation() { return DeviceOrientation::Portrait; }

bool MyInput::IsDeviceOrientation(DeviceOrientation d) { return GetDeviceOrientation() == d; }

void MyInput::Reset() {
  nowMouseClick.fill(0);
  lastMouseClick.fill(0);
  nowMousePush.fill(0);
  nowMouseRelease.fill(0);
  nowTimeClick.fill(0);
  lastTimeClick.fill(0);
  mousePos = engine::Vector2(0, 0);
  touchCount = 0;
  for (auto& slot : touchData) slot.reset();
  nowTimeTouch.fill(0);
  lastTimeTouch.fill(0);
  tapCount.fill(0);
  isTap.fill(false);
  // Unlike InitInput, this also ends a slide in progress.
  touchSlideState = 0;
  touchSlidePos = engine::Vector2(0, 0);
}

}  // namespace game
