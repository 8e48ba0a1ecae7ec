#pragma once

#include "game/scenes/OrvaneBaseScene.h"

namespace game {

// Driver of the title scene. For now it shows the scene's name; the menu comes later.
class Title : public OrvaneBaseScene {
 public:
  void DrawGUI() override;
};

}  // namespace game
