#pragma once
#include <memory>

#include "engine/render/Texture.h"
#include "game/scenes/OrvaneBaseScene.h"

namespace game {

// Driver of the scene "credit": runs the credits screen and fades back to the title once its
// back button is pressed.
class Credit : public OrvaneBaseScene {
 public:
  void Init() override;
  void UpdatePlay() override;
  void DrawGUI() override;

  // A picture for the roll from the web; nothing downloads one yet, so it stays empty.
  std::shared_ptr<engine::Texture> img;
};

}  // namespace game
