#pragma once
#include <array>
#include <optional>

#include "engine/core/Math.h"
#include "game/core/MyTouch.h"

namespace game {

// The game's per-frame view of the mouse buttons and of up to two touches, with a tap counter
// per touch slot and a one-finger slide that scrolls the immediate-mode drawing.
// Reset at every scene start (InitInput) and advanced once a frame (Update).
class MyInput {
 public:
  static constexpr float TAP_INVALID_TIME = 0.01f;
  static constexpr float TAP_INTERVAL = 0.3f;
  static constexpr int touchIndex = 2;
  static constexpr float DOUBLE_CLICK_TIME = 0.4f;
  static constexpr int MOUSE_BUTTONS = 3;

  enum class DeviceOrientation {
    Unknown,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    FaceUp,
    FaceDown
  };

  static void InitInput();
  static void Update();
  static void UpdateMouse();
  static void UpdateTouch();
  static void TouchSlide();

  static bool GetTouch(int count);
  // Null when i is not a present touch slot.
  static const MyTouch* GetTouchData(int i);
  // Screen pixels, origin bottom-left; (0, 0) for an absent slot.
  static engine::Vector2 GetTouchPos(int i);
  // The same with y measured from the top.
  static engine::Vector2 GetTouchAjustPos(int i);
  static bool GetTouchBegan(int i);
  static bool GetTouchRelease(int i);
  static int GetTap(int id);
  static bool IsTap(int id);
  static bool GetMouseClick(int button);
  static bool GetMousePush(int button);
  static bool GetMouseRelease(int button);
  static bool GetMouseDoubleClick(int button);
  // Mouse position with y measured from the top.
  static engine::Vector2 GetMousePos();
  // The game runs upright on the phone; the desktop has no orientation sensor.
  static DeviceOrientation GetDeviceOrientation();
  static bool IsDeviceOrientation(DeviceOrientation d);

  static int GetTouchCount() { return touchCount; }
  static int GetTouchSlideState() { return touchSlideState; }

  // Back to the static-initialisation state (tests).
  static void Reset();

  inline static std::array<int, MOUSE_BUTTONS> nowMouseClick{};
  inline static std::array<int, MOUSE_BUTTONS> lastMouseClick{};
  inline static std::array<int, MOUSE_BUTTONS> nowMousePush{};
  inline static std::array<int, MOUSE_BUTTONS> nowMouseRelease{};
  inline static std::array<float, MOUSE_BUTTONS> nowTimeClick{};
  inline static std::array<float, MOUSE_BUTTONS> lastTimeClick{};
  inline static engine::Vector2 mousePos{0, 0};
  inline static int touchCount = 0;
  inline static std::array<std::optional<MyTouch>, touchIndex> touchData{};
  inline static std::array<float, touchIndex> nowTimeTouch{};
  inline static std::array<float, touchIndex> lastTimeTouch{};
  inline static std::array<int, touchIndex> tapCount{};
  inline static std::array<bool, touchIndex> isTap{};
  inline static int touchSlideState = 0;
  inline static engine::Vector2 touchSlidePos{0, 0};
};

}  // namespace game
