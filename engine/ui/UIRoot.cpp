/*
 * Chooses the UI's height in units from the settings and the screen, then derives from it both the
 * object's scale and the units-per-pixel ratio.
 */
#include "engine/ui/UIRoot.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/UIRegistry.h"

namespace engine {

int UIRoot::activeHeight() const {
  // At least 1, because this height can become a divisor.
  const int screen = std::max(Screen::height(), 1);
  if (!automatic) {
    if (manualHeight > 0) return manualHeight;
    reported_.Error("UIRoot '" + name() + "': manual height " + std::to_string(manualHeight) +
                    " must be above 0; using the screen height");
    return screen;
  }
  const int lo = std::max(minimumHeight, 1);
  // std::clamp needs lo <= hi, so the maximum is raised to the minimum when it lies below. With
  // limits 320..1536, a 1080 screen gives 1080 and a 2160 screen gives 1536.
  const int hi = std::max(maximumHeight, lo);
  if (minimumHeight < 1 || maximumHeight < minimumHeight)
    reported_.Error("UIRoot '" + name() + "': height limits " + std::to_string(minimumHeight) + ".." +
                    std::to_string(maximumHeight) + " make no range; using " + std::to_string(lo) + ".." +
                    std::to_string(hi));
  return std::clamp(screen, lo, hi);
}

float UIRoot::pixelSizeAdjustment() const {
  return static_cast<float>(activeHeight()) / static_cast<float>(std::max(Screen::height(), 1));
}

void UIRoot::UpdateScale() {
  // An orthographic size of 1 shows 2 world units from bottom to top, so at height 720 each unit
  // is 2/720 and 720 of them fill the screen.
  const float s = 2.0f / static_cast<float>(activeHeight());
  transform().setLocalScale(Vector3(s, s, s));
}

void UIRoot::OnEnable() {
  UIRegistry::Add(*this);
  // Scaled at once, so code that runs before the next frame already sees the right sizes.
  UpdateScale();
}
void UIRoot::OnDisable() { UIRegistry::Remove(*this); }
void UIRoot::OnDestroy() { UIRegistry::Remove(*this); }

}  // namespace engine
