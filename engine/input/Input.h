#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One touch as the game sees it in a frame. Positions are screen pixels, origin bottom-left.
struct Touch {
  int fingerId = 0;
  Vector2 position{0, 0};
  Vector2 deltaPosition{0, 0};
  TouchPhase phase = TouchPhase::Began;
};

// The per-frame input snapshot: up to two touches (a touch that ends this frame is still listed,
// as Ended), mouse buttons 0..2 down/held/up, the mouse position (bottom-left origin). The mouse
// acts as the first touch when no finger is down. Raw events come from a feed (SDL or a script)
// through the Queue* calls and are folded into the snapshot by NewFrame at the frame's start.
class Input {
 public:
  static constexpr int kMaxTouches = 2;

  static int touchCount();
  static Touch GetTouch(int index);  // index 0..touchCount()-1; a default Touch otherwise
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();
  // Keys the game reads (the phone's Home and Menu keys map to desktop keys).
  enum class Key { Escape, Home, Menu };
  static bool GetKey(Key key);

  // Raw events, in pixels from the TOP-left of the screen (as windows and scripts report them).
  static void QueueFingerDown(int finger, float x, float y);
  static void QueueFingerMove(int finger, float x, float y);
  static void QueueFingerUp(int finger, float x, float y);
  static void QueueMouseButton(int button, bool down, float x, float y);
  static void QueueMouseMove(float x, float y);
  static void QueueKey(Key key, bool down);

  // Builds this frame's snapshot from the queued events (the engine calls it once a frame).
  static void NewFrame();
  // Clears all state (new world, tests).
  static void Reset();
};

}  // namespace engine
