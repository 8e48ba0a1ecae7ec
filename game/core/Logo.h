#pragma once

#include "game/core/OrvaneBaseScene.h"

namespace game {

// Driver of the start scene: sets up and loads the save, then goes on to the title.
class Logo : public OrvaneBaseScene {
 public:
  void Init() override;
  void UpdatePlay() override;
  void DrawGUI() override;
};

}  // namespace game
