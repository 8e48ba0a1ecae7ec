/*
 * Recomputes the UI root's height every frame, so a changed screen size is picked up without an
 * event. ApplyReferenceHeight first sets a height from the reference layout, and Update then
 * replaces it with a fixed one for phone shapes.
 */
#include "game/screens/PAMEUtilScalableUIRoot.h"

#include <sstream>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

namespace game {
namespace {
// The two fixed heights the phone shapes map onto (before heightAspect).
constexpr float kShortPhoneHeight = 960.0f;
constexpr float kTallPhoneHeight = 1136.0f;

// Seven significant digits show 0.6666667 in full, where std::to_string would stop at six
// decimals.
std::string Text(float value) {
  std::ostringstream out;
  out.precision(7);
  out << value;
  return out.str();
}
}  // namespace

void PAMEUtilScalableUIRoot::Awake() { uiRoot_ = gameObject().GetComponent<engine::UIRoot>(); }

void PAMEUtilScalableUIRoot::Start() {
  if (!ApplyReferenceHeight()) return;
  engine::Debug::Log("PAMEUtilScalableUIRoot: iPhone4sAspect " + Text(iPhone4sAspect) + ", iPhone5Aspect " +
                     Text(iPhone5Aspect) + ", iPhone6Aspect " + Text(iPhone6Aspect) + ", iPhone6PlusAspect " +
                     Text(iPhone6PlusAspect) + ", heightAspect " + Text(heightAspect));
}

void PAMEUtilScalableUIRoot::Update() {
  // A false result also means the screen height may be zero, so the division below must stay
  // behind this check.
  if (!ApplyReferenceHeight()) return;
  const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  // Phone shapes get fixed heights; anything wider than 2:3 keeps the reference height.
  if (aspect <= iPhone4sAspect && aspect > iPhone5Aspect)
    SetManualHeight(static_cast<int>(heightAspect * kShortPhoneHeight));
  else if (aspect <= iPhone5Aspect)
    SetManualHeight(static_cast<int>(heightAspect * kTallPhoneHeight));
}

bool PAMEUtilScalableUIRoot::ApplyReferenceHeight() {
  if (!uiRoot_ || manualWidth <= 0 || manualHeight <= 0) return false;
  const int screenW = engine::Screen::width();
  const int screenH = engine::Screen::height();
  if (screenW <= 0 || screenH <= 0) {
    reportedBadScreen_.Warning("PAMEUtilScalableUIRoot: screen size " + std::to_string(screenW) + " x " +
                               std::to_string(screenH) + "; the UI root keeps its height");
    return false;
  }
  // The products are taken in 64 bits to keep them from overflowing int. A 1080 x 1920 screen
  // gives 921600 / 864000, about 1.067, and so a height of 853; a ratio of 1 or less keeps
  // manualHeight. Update then sets 946 for that shape, from 0.8333333 x 1136.
  const float ratio = static_cast<float>(static_cast<long long>(screenH) * manualWidth) /
                      static_cast<float>(static_cast<long long>(screenW) * manualHeight);
  int height = manualHeight;
  if (ratio > 1) height = static_cast<int>(static_cast<float>(manualHeight) * ratio);
  if (uiRoot_->automatic) uiRoot_->automatic = false;
  SetManualHeight(height);
  return true;
}

// Writes only on a difference, so an unchanged height is not assigned again.
void PAMEUtilScalableUIRoot::SetManualHeight(int height) {
  if (uiRoot_ && uiRoot_->manualHeight != height) uiRoot_->manualHeight = height;
}

}  // namespace game
