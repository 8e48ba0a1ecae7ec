#pragma once
#include <array>

#include "engine/core/Math.h"

namespace game {

// Frame-rate counter ticked by every scene frame: frames counted per second of frame time.
class FPS {
 public:
  static constexpr int FPS_DATA_MAX = 60;

  static void Update();
  // "FPS " and the last count as two digits in the bitmap font.
  static void DrawGUI(float x, float y);
  static void SetColor(float r, float g, float b, float a);
  // Frames of the last complete second.
  static int GetFPS() { return fpsNum; }
  static float GetRunningSum() { return fpsSum; }
  static void Reset();

 private:
  inline static int count = 0;
  inline static float time = 0;
  inline static engine::Color color = engine::Color::White();
  inline static std::array<float, FPS_DATA_MAX + 1> fpsData{};
  inline static int fpsId = 0;
  inline static float fpsSum = 0;
  inline static int fpsNum = 0;
};

}  // namespace game
