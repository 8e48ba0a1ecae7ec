#pragma once
#include "game/scenes/OrvaneBaseScene.h"

namespace game {

// Driver of the scene "tutorial": runs the tutorial screen and goes back to the title at once,
// without a fade-out, when its back button is pressed.
class Tutorial : public OrvaneBaseScene {
 public:
  void Init() override;
  void UpdatePlay() override;
  void DrawGUI() override;
};

}  // namespace game
