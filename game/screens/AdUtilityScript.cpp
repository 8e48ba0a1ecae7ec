/*
 * Converts layout rectangles into screen rectangles and classifies the screen's shape, using a
 * density factor shared by all callers until it is set again or Reset.
 */
#include "game/screens/AdUtilityScript.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Screen.h"

namespace game {
namespace {
constexpr float kAspect16x9 = 0.5625f;
constexpr float kBannerHeightRatio = 3.0f / 5.0f;
}  // namespace

float AdUtilityScript::GetScreenScale() { return screenScale_; }

void AdUtilityScript::SetScreenScale(float scale) {
  // The factor is a divisor in ConvertRectTransformToScreenPos, so zero must not get in.
  if (!std::isfinite(scale) || scale <= 0) {
    engine::Debug::LogWarning("AdUtilityScript: screen scale " + std::to_string(scale) + " ignored");
    return;
  }
  screenScale_ = scale;
}

bool AdUtilityScript::Check16x9Device() {
  const int height = engine::Screen::height();
  if (height <= 0) return false;
  const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(height);
  // The tolerance is the smallest positive float, so this is in effect aspect <= 0.5625: 1080 x
  // 1920 passes, 640 x 960 (0.667) does not.
  return aspect - kAspect16x9 <= std::numeric_limits<float>::denorm_min();
}

engine::Rect AdUtilityScript::ConvertRectTransformToScreenPos(const std::array<engine::Vector3, 4>& worldCorners,
                                                              const engine::Camera& camera) {
  const engine::Vector3 topLeft = camera.WorldToScreenPoint(worldCorners[1]);
  const engine::Vector3 topRight = camera.WorldToScreenPoint(worldCorners[2]);
  // At scale 3, corners 960 pixels apart give a width of 320 and a height of 192.
  const float width = (topRight.x - topLeft.x) / GetScreenScale();
  return {topLeft.x, static_cast<float>(engine::Screen::height()) - topLeft.y, width, width * kBannerHeightRatio};
}

void AdUtilityScript::Reset() { screenScale_ = 1.0f; }

}  // namespace game
