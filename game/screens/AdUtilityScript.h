#pragma once
#include <array>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace game {

// Display helpers for the screens that size their contents by the display's density.
class AdUtilityScript {
 public:
  // The display's density factor (1 = 160 dots per inch). The desktop has no display-metrics
  // bridge, so this is the baseline 1 unless the platform layer sets another value.
  static float GetScreenScale();
  // Non-positive or non-finite values are logged and ignored.
  static void SetScreenScale(float scale);

  // True for a 9:16 screen and anything narrower.
  static bool Check16x9Device();

  // Screen rectangle of a layout rectangle given by its four world corners (bottom-left,
  // top-left, top-right, bottom-right): x and y of the top-left corner with y measured from the
  // top, the width in density-independent pixels and a height of three fifths of that.
  static engine::Rect ConvertRectTransformToScreenPos(const std::array<engine::Vector3, 4>& worldCorners,
                                                      const engine::Camera& camera);

  static void Reset();

 private:
  inline static float screenScale_ = 1.0f;
};

}  // namespace game
