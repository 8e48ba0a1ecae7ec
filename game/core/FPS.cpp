/*
 * Counts frames and, when more than a second of frame time has passed, publishes the count and
 * starts again from zero.
 */
#include "game/core/FPS.h"

#include "engine/core/Time.h"
#include "game/core/Draw.h"

namespace game {

void FPS::Update() {
  time += engine::Time::deltaTime();
  count += 1;
  if (time > 1.0f) {
    fpsNum = count;
    time = 0;
    // The slot after fpsId holds the count from 60 intervals back, so the sum covers the newest
    // 60.
    fpsSum += static_cast<float>(count) - fpsData[static_cast<std::size_t>((fpsId + 1) % (FPS_DATA_MAX + 1))];
    fpsData[static_cast<std::size_t>(fpsId)] = static_cast<float>(count);
    fpsId += 1;
    if (fpsId > FPS_DATA_MAX) fpsId = 0;
    count = 0;
  }
}

void FPS::DrawGUI(float x, float y) {
  Draw::SetColor(color.r, color.g, color.b, color.a);
  Draw::DrawFont(x, y, "FPS ", fpsNum, 2);
  Draw::ClearColor();
}

void FPS::SetColor(float r, float g, float b, float a) { color = engine::Color(r, g, b, a); }

void FPS::Reset() {
  count = 0;
  time = 0;
  color = engine::Color::White();
  fpsData.fill(0);
  fpsId = 0;
  fpsSum = 0;
  fpsNum = 0;
}

}  // namespace game
