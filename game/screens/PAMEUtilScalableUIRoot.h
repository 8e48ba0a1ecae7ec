#pragma once
#include "engine/core/Component.h"
#include "engine/core/LogOnce.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIRoot.h"

namespace game {

// Sits on the UI root object and keeps the root's height in step with the screen's shape, so
// the layout made for a 480 x 800 screen fills taller phones without leaving the screen.
class PAMEUtilScalableUIRoot : public engine::Behaviour {
 public:
  int manualWidth = 480;
  int manualHeight = 800;
  engine::Ref<engine::UIRoot> uiRoot_;
  float iPhone4sAspect = 0.6666667f;  // 2:3
  float iPhone5Aspect = 0.5633803f;   // 40:71
  float iPhone6Aspect = 0.5622189f;   // 375:667
  float iPhone6PlusAspect = 0.5625f;  // 9:16
  float heightAspect = 0.8333333f;    // applied to the fixed heights 960 and 1136

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // The height from the reference layout's shape; false when it cannot be worked out.
  bool ApplyReferenceHeight();
  void SetManualHeight(int height);
  engine::LogOnce reportedBadScreen_;
};

}  // namespace game
