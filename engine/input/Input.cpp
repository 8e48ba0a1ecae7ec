#include "engine/input/Input.h"

#include <cmath>
#include <set>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/ElementAt.h"
#include "engine/core/Screen.h"

namespace engine {
namespace {

constexpr int kMouseButtons = 3;
constexpr int kKeys = 3;
// The mouse, when it stands in for a finger, reports this id (as a phone's first touch does).
constexpr int kMouseFingerId = 0;

enum class EventKind { FingerDown, FingerMove, FingerUp, MouseButton, MouseMove, Key };

// A raw event as queued: id is the finger, the mouse button or the key; x, y from the top-left.
struct RawEvent {
  EventKind kind;
  int id;
  bool down;
  float x;
  float y;
};

struct TouchSlot {
  int fingerId = 0;
  bool fromMouse = false;
  bool primary = false;  // the finger that drives mouse button 0
  Vector2 position{0, 0};
  Vector2 previous{0, 0};  // position at the last snapshot
  bool began = false;      // went down during this snapshot
  bool ending = false;     // lifted (or cancelled) during this snapshot; gone in the next
  TouchPhase endPhase = TouchPhase::Ended;
};

// Which sources already had an event put off to the next frame: their later events wait too,
// so every device keeps its event order.
struct Deferred {
  std::set<int> fingers;
  bool mouse = false;
  bool keys[kKeys] = {};
};

struct InputState {
  std::vector<RawEvent> queue;
  std::vector<TouchSlot> slots;
  std::set<int> ignoredFingers;  // went down while every slot was taken; ignored until lifted

  bool mouseHeldRaw[kMouseButtons] = {};
  bool mouseChanged[kMouseButtons] = {};
  bool mouseHeld[kMouseButtons] = {};
  bool mouseDown[kMouseButtons] = {};
  bool mouseUp[kMouseButtons] = {};
  Vector2 mousePosition{0, 0};
  Vector2 rawMousePosition{0, 0};

  bool keyHeld[kKeys] = {};
  bool keyChanged[kKeys] = {};

  std::vector<Touch> touches;
};

InputState& State() {
  static InputState state;
  return state;
}

Vector2 ToBottomLeft(float x, float yFromTop) { return {x, static_cast<float>(Screen::height()) - yFromTop}; }

bool ValidPosition(const char* what, float x, float y) {
  if (std::isfinite(x) && std::isfinite(y)) return true;
  Debug::LogWarning(std::string("Input: ") + what + " with a non-finite position ignored");
  return false;
}

TouchSlot* FindFinger(int finger) {
  for (auto& s : State().slots)
    if (!s.fromMouse && s.fingerId == finger) return &s;
  return nullptr;
}

TouchSlot* FindMouseTouch() {
  for (auto& s : State().slots)
    if (s.fromMouse) return &s;
  return nullptr;
}

bool AnyFingerListed() {
  for (auto& s : State().slots)
    if (!s.fromMouse) return true;
  return false;
}

void EndSlot(TouchSlot& slot, TouchPhase phase) {
  slot.ending = true;
  slot.endPhase = phase;
}

// Each Apply* returns false when the event has to wait for the next frame: a finger or button
// changes state at most once a frame, so a tap shorter than a frame is still seen.
bool ApplyFingerDown(int finger, Vector2 pos) {
  InputState& s = State();
  if (TouchSlot* slot = FindFinger(finger)) {
    if (slot->ending) return false;
    // Down again without an up in between: take it as a move.
    slot->position = pos;
    if (slot->primary) s.mousePosition = pos;
    return true;
  }
  if (s.ignoredFingers.count(finger)) return true;

  // A real finger takes over from the mouse. A mouse touch that only began this frame was never
  // seen, so it simply goes.
  if (TouchSlot* mouse = FindMouseTouch(); mouse && !mouse->ending) {
    if (mouse->began)
      std::erase_if(s.slots, [](const TouchSlot& slot) { return slot.fromMouse; });
    else
      EndSlot(*mouse, TouchPhase::Canceled);
  }

  bool anyEnding = false;
  bool otherFingerHeld = false;
  bool primaryEnding = false;
  for (auto& slot : s.slots) {
    if (slot.ending && slot.fingerId == finger) return false;  // keep ids unique within a frame
    anyEnding = anyEnding || slot.ending;
    if (!slot.fromMouse && !slot.ending) otherFingerHeld = true;
    if (slot.primary && slot.ending) primaryEnding = true;
  }
  // The mouse button needs a frame up between two primary fingers, or the second tap is lost.
  if (!otherFingerHeld && primaryEnding) return false;

  if (static_cast<int>(s.slots.size()) >= Input::kMaxTouches) {
    if (anyEnding) return false;  // a slot frees next frame
    s.ignoredFingers.insert(finger);
    return true;
  }
  TouchSlot slot;
  slot.fingerId = finger;
  slot.primary = !otherFingerHeld;
  slot.position = slot.previous = pos;
  slot.began = true;
  s.slots.push_back(slot);
  if (slot.primary) s.mousePosition = pos;
  return true;
}

bool ApplyFingerMove(int finger, Vector2 pos) {
  TouchSlot* slot = FindFinger(finger);
  if (!slot || slot->ending) return true;
  slot->position = pos;
  if (slot->primary) State().mousePosition = pos;
  return true;
}

bool ApplyFingerUp(int finger, Vector2 pos) {
  InputState& s = State();
  TouchSlot* slot = FindFinger(finger);
  if (!slot) {
    s.ignoredFingers.erase(finger);
    return true;
  }
  if (slot->ending) return true;
  if (slot->began) return false;
  slot->position = pos;
  EndSlot(*slot, TouchPhase::Ended);
  if (slot->primary) s.mousePosition = pos;
  return true;
}

bool ApplyMouseButton(int button, bool down, Vector2 pos) {
  InputState& s = State();
  if (s.mouseHeldRaw[button] != down && s.mouseChanged[button]) return false;
  s.rawMousePosition = s.mousePosition = pos;
  TouchSlot* mouse = FindMouseTouch();
  if (mouse && !mouse->ending) mouse->position = pos;
  if (s.mouseHeldRaw[button] == down) return true;

  s.mouseHeldRaw[button] = down;
  s.mouseChanged[button] = true;
  if (button != 0) return true;
  if (down) {
    // The mouse is the first touch only while no finger is down.
    if (!mouse && !AnyFingerListed() && static_cast<int>(s.slots.size()) < Input::kMaxTouches) {
      TouchSlot slot;
      slot.fingerId = kMouseFingerId;
      slot.fromMouse = true;
      slot.position = slot.previous = pos;
      slot.began = true;
      s.slots.push_back(slot);
    }
  } else if (mouse && !mouse->ending) {
    EndSlot(*mouse, TouchPhase::Ended);
  }
  return true;
}

bool ApplyMouseMove(Vector2 pos) {
  InputState& s = State();
  s.rawMousePosition = s.mousePosition = pos;
  if (TouchSlot* mouse = FindMouseTouch(); mouse && !mouse->ending) mouse->position = pos;
  return true;
}

bool ApplyKey(int key, bool down) {
  InputState& s = State();
  if (s.keyHeld[key] == down) return true;
  if (s.keyChanged[key]) return false;
  s.keyHeld[key] = down;
  s.keyChanged[key] = true;
  return true;
}

bool IsMouseEvent(const RawEvent& e) { return e.kind == EventKind::MouseButton || e.kind == EventKind::MouseMove; }
bool IsFingerEvent(const RawEvent& e) {
  return e.kind == EventKind::FingerDown || e.kind == EventKind::FingerMove || e.kind == EventKind::FingerUp;
}

bool WaitsBehind(const RawEvent& e, const Deferred& d) {
  if (IsFingerEvent(e)) return d.fingers.count(e.id) > 0;
  if (IsMouseEvent(e)) return d.mouse;
  return d.keys[e.id];
}

void MarkDeferred(const RawEvent& e, Deferred& d) {
  if (IsFingerEvent(e))
    d.fingers.insert(e.id);
  else if (IsMouseEvent(e))
    d.mouse = true;
  else
    d.keys[e.id] = true;
}

bool Apply(const RawEvent& e) {
  switch (e.kind) {
    case EventKind::FingerDown:
      return ApplyFingerDown(e.id, ToBottomLeft(e.x, e.y));
    case EventKind::FingerMove:
      return ApplyFingerMove(e.id, ToBottomLeft(e.x, e.y));
    case EventKind::FingerUp:
      return ApplyFingerUp(e.id, ToBottomLeft(e.x, e.y));
    case EventKind::MouseButton:
      return ApplyMouseButton(e.id, e.down, ToBottomLeft(e.x, e.y));
    case EventKind::MouseMove:
      return ApplyMouseMove(ToBottomLeft(e.x, e.y));
    case EventKind::Key:
      return ApplyKey(e.id, e.down);
  }
  return true;
}

// Drops the touches that ended last frame and starts a new frame for the rest.
void BeginSnapshot() {
  InputState& s = State();
  std::erase_if(s.slots, [](const TouchSlot& slot) { return slot.ending; });
  for (auto& slot : s.slots) {
    slot.began = false;
    slot.previous = slot.position;
  }
  for (bool& changed : s.mouseChanged) changed = false;
  for (bool& changed : s.keyChanged) changed = false;
}

void FinishSnapshot(const bool (&heldBefore)[kMouseButtons]) {
  InputState& s = State();
  bool primaryHeld = false;
  for (auto& slot : s.slots)
    if (slot.primary && !slot.ending) primaryHeld = true;
  for (int b = 0; b < kMouseButtons; ++b) {
    s.mouseHeld[b] = s.mouseHeldRaw[b] || (b == 0 && primaryHeld);
    s.mouseDown[b] = s.mouseHeld[b] && !heldBefore[b];
    s.mouseUp[b] = !s.mouseHeld[b] && heldBefore[b];
  }

  s.touches.clear();
  for (auto& slot : s.slots) {
    Touch t;
    t.fingerId = slot.fingerId;
    t.position = slot.position;
    if (slot.began) {
      t.phase = TouchPhase::Began;
    } else {
      t.deltaPosition = slot.position - slot.previous;
      if (slot.ending)
        t.phase = slot.endPhase;
      else
        t.phase = slot.position != slot.previous ? TouchPhase::Moved : TouchPhase::Stationary;
    }
    s.touches.push_back(t);
  }
}

void Enqueue(EventKind kind, int id, bool down, float x, float y) { State().queue.push_back({kind, id, down, x, y}); }

}  // namespace

int Input::touchCount() { return static_cast<int>(State().touches.size()); }

Touch Input::GetTouch(int index) {
  const Touch* touch = ElementAt(State().touches, index);
  return touch ? *touch : Touch{};
}

bool Input::GetMouseButtonDown(int button) {
  return button >= 0 && button < kMouseButtons && State().mouseDown[button];
}
bool Input::GetMouseButton(int button) { return button >= 0 && button < kMouseButtons && State().mouseHeld[button]; }
bool Input::GetMouseButtonUp(int button) { return button >= 0 && button < kMouseButtons && State().mouseUp[button]; }
Vector2 Input::mousePosition() { return State().mousePosition; }

bool Input::GetKey(Key key) {
  int k = static_cast<int>(key);
  return k >= 0 && k < kKeys && State().keyHeld[k];
}

void Input::QueueFingerDown(int finger, float x, float y) {
  if (ValidPosition("finger down", x, y)) Enqueue(EventKind::FingerDown, finger, true, x, y);
}
void Input::QueueFingerMove(int finger, float x, float y) {
  if (ValidPosition("finger move", x, y)) Enqueue(EventKind::FingerMove, finger, true, x, y);
}
void Input::QueueFingerUp(int finger, float x, float y) {
  if (ValidPosition("finger up", x, y)) Enqueue(EventKind::FingerUp, finger, false, x, y);
}

void Input::QueueMouseButton(int button, bool down, float x, float y) {
  if (button < 0 || button >= kMouseButtons) {
    Debug::LogWarning("Input: mouse button " + std::to_string(button) + " ignored (only 0..2 are read)");
    return;
  }
  if (ValidPosition("mouse button", x, y)) Enqueue(EventKind::MouseButton, button, down, x, y);
}
void Input::QueueMouseMove(float x, float y) {
  if (ValidPosition("mouse move", x, y)) Enqueue(EventKind::MouseMove, 0, false, x, y);
}

void Input::QueueKey(Key key, bool down) {
  int k = static_cast<int>(key);
  if (k < 0 || k >= kKeys) {
    Debug::LogWarning("Input: unknown key " + std::to_string(k) + " ignored");
    return;
  }
  Enqueue(EventKind::Key, k, down, 0, 0);
}

void Input::NewFrame() {
  InputState& s = State();
  bool heldBefore[kMouseButtons];
  for (int b = 0; b < kMouseButtons; ++b) heldBefore[b] = s.mouseHeld[b];

  BeginSnapshot();
  std::vector<RawEvent> events;
  events.swap(s.queue);
  Deferred deferred;
  for (const RawEvent& e : events) {
    if (WaitsBehind(e, deferred) || !Apply(e)) {
      MarkDeferred(e, deferred);
      s.queue.push_back(e);
    }
  }
  FinishSnapshot(heldBefore);
}

void Input::Reset() { State() = InputState{}; }

}  // namespace engine
