/*
 * Averages per-frame rates until the interval runs out, then keeps the result as text, which OnGUI
 * draws until the next average replaces it.
 */
#include "game/core/ShowFPS.h"

#include <cstdio>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/gui/GUI.h"

namespace game {
namespace {
constexpr float kBoxWidth = 100;
constexpr float kBoxHeight = 20;
}  // namespace

void ShowFPS::Start() { m_Timeleft = m_UpdateInterval; }

void ShowFPS::Update() {
  const float frameTime = engine::Time::deltaTime();
  // A frozen frame (time scale 0) has no rate: it neither counts nor runs the interval down.
  if (frameTime <= 0) return;
  m_Timeleft -= frameTime;
  // Frame time is scaled, so this gives the real rate: at scale 0.5, a 20 ms frame reports 0.01,
  // and 0.5 / 0.01 = 50.
  m_Accum += engine::Time::timeScale() / frameTime;
  ++m_Frames;
  if (m_Timeleft > 0) return;
  char text[32];
  std::snprintf(text, sizeof text, "FPS: %.2f", GetFps());
  m_ShowText = text;
  m_Timeleft = m_UpdateInterval;
  m_Accum = 0;
  m_Frames = 0;
}

float ShowFPS::GetFps() const { return m_Frames > 0 ? m_Accum / static_cast<float>(m_Frames) : 0.0f; }

void ShowFPS::OnGUI() {
  engine::GUI::Box(engine::Rect(static_cast<float>(engine::Screen::width()) - kBoxWidth, 0, kBoxWidth, kBoxHeight),
                   m_ShowText);
}

}  // namespace game
