/*
 * Computes the play-field edges from the main camera and serves cosine and sine from a table of
 * one quarter turn. InitMath refreshes the edges at scene start; without a camera they keep their
 * earlier values. ScreenToField does the projection for these edges and for those in Hit. t_Sin
 * goes through t_Cos, which folds an angle into the quarter turn and restores the sign.
 */
#include "game/core/MyMath.h"

#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"

namespace game {
namespace {
// Entry i holds the cosine of i degrees. The extra entry is for 90 degrees itself, which the
// folding in t_Cos can reach.
std::array<float, MyMath::g_SinCos_num + 1> MakeTable() {
  std::array<float, MyMath::g_SinCos_num + 1> table{};
  for (int i = 0; i <= MyMath::g_SinCos_num; ++i)
    table[i] = std::cos(static_cast<float>(i) * MyMath::MY_PI * 0.5f / static_cast<float>(MyMath::g_SinCos_num));
  return table;
}
}  // namespace

// Filled from the start, so shots and movements that run before any scene start still get a cosine.
std::array<float, MyMath::g_SinCos_num + 1> MyMath::g_SinCos_table = MakeTable();

void MyMath::BuildTable() { g_SinCos_table = MakeTable(); }

engine::Camera* MyMath::FindMainCamera() { return engine::Camera::main(); }

engine::Vector3 MyMath::ScreenToField(const engine::Camera& camera, float x, float y) {
  // At the camera's height, a camera looking straight down lands on the plane y = 0.
  const float height = camera.transform().position().y;
  engine::Vector3 point = camera.ScreenToWorldPoint(engine::Vector3(x, y, height));
  point.y = 0.0f;
  return point;
}

void MyMath::InitMath() {
  engine::Random::InitStateFromClock();
  screenW = static_cast<float>(engine::Screen::width());
  screenH = static_cast<float>(engine::Screen::height());
  BuildTable();

  engine::Camera* camera = FindMainCamera();
  mainCamera = camera;
  if (!camera) {
    engine::Debug::LogWarning("MyMath: no main camera in this scene; the play-field edges are left as they were");
    return;
  }
  screenTopLeftOfWorld = ScreenToField(*camera, 0.0f, screenH);
  screenTopRightOfWorld = ScreenToField(*camera, screenW, screenH);
  screenBottomLeftOfWorld = ScreenToField(*camera, 0.0f, TAP_BOTTOM_RATIO * screenH);
  screenBottomRightOfWorld = ScreenToField(*camera, screenW, TAP_BOTTOM_RATIO * screenH);
  screenLeft = screenTopLeftOfWorld.x;
  screenRight = screenTopRightOfWorld.x;
  screenTop = screenTopLeftOfWorld.z;
  screenBottom = screenBottomLeftOfWorld.z;
}

// Folds the angle by symmetry: 250.5 degrees is 1.3917 half turns, mirrored to 0.6083, then to
// 0.3917 with a negative sign. Times 180 that is 70.5, cut to entry 70, so the result is about
// -0.342.
float MyMath::t_Cos(float x) {
  float a = std::fabs(x) / MY_PI;  // half turns
  a -= 2.0f * std::trunc(a * 0.5f);
  if (a > 1.0f) a = 2.0f - a;
  float sign = 1.0f;
  float b = a;
  if (a > 0.5f) {
    sign = -1.0f;
    b = 1.0f - a;
  }
  // A NaN or infinite angle would index anywhere: clamp it into the table.
  float index = std::trunc(b * 2.0f * static_cast<float>(g_SinCos_num));
  // Written as a negation because comparisons with NaN are false. An infinite angle becomes NaN in
  // the folding, so it lands here too and yields 1.
  if (!(index >= 0.0f)) {
    sWarnedBadAngle.Warning("MyMath: cosine of a bad angle (" + std::to_string(x) + "); using 0 degrees");
    index = 0.0f;
  }
  if (index > static_cast<float>(g_SinCos_num)) index = static_cast<float>(g_SinCos_num);
  return sign * g_SinCos_table[static_cast<size_t>(index)];
}

float MyMath::t_Sin(float x) { return t_Cos(x - MY_PI * 0.5f); }

void MyMath::Reset() {
  screenW = screenH = 0;
  screenTopLeftOfWorld = screenTopRightOfWorld = engine::Vector3(0.0f);
  screenBottomLeftOfWorld = screenBottomRightOfWorld = engine::Vector3(0.0f);
  screenLeft = screenRight = screenTop = screenBottom = 0;
  mainCamera.Reset();
  // Rebuilt instead of zeroed, since t_Cos reads the table without checking that InitMath has run.
  BuildTable();
  sWarnedBadAngle.Reset();
}

}  // namespace game
