#pragma once
#include "engine/core/Component.h"
#include "engine/core/LogOnce.h"

namespace engine {

// The top of a UI tree. It scales its object so that the UI cameras below it (orthographic size
// 1) span exactly activeHeight UI units from the bottom to the top of the screen: one UI unit is
// one pixel of a screen activeHeight pixels tall, scaled to the real screen.
class UIRoot : public Behaviour {
 public:
  bool IsScript() const override { return false; }

  // Automatic: the UI follows the screen's real height (clamped to the limits below), one unit per
  // pixel. Manual: the layout's reference height, stretched to whatever screen there is.
  bool automatic = true;
  int manualHeight = 720;
  int minimumHeight = 320;
  int maximumHeight = 1536;

  // The UI's height in units now (at least 1; a bad setting is logged once and the screen's
  // height used instead).
  int activeHeight() const;
  // UI units per screen pixel.
  float pixelSizeAdjustment() const;
  // Applies 2 / activeHeight as the object's uniform scale; the UI system calls it every frame.
  void UpdateScale();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  mutable LogOnce reported_;
};

}  // namespace engine
