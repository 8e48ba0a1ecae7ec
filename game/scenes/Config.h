#pragma once
#include "game/scenes/OrvaneBaseScene.h"

namespace game {

// Driver of the settings scene "config": runs the settings screen and, once it reports the
// return, fades out and loads the title.
class Config : public OrvaneBaseScene {
 public:
  void Init() override;
  void UpdatePlay() override;
  void DrawGUI() override;

  // 0 while the screen runs, 1 once the fade-out has begun, 2 once the title is asked for.
  inline static int seq = 0;
  static void Reset() { seq = 0; }
};

}  // namespace game
