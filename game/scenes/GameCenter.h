#pragma once
#include <memory>

#include "engine/core/Routine.h"
#include "engine/render/Texture.h"
#include "game/scenes/BaseScene.h"

namespace game {

// Driver of the development test scene: downloads one picture from the address in the setting
// "test_scene_picture_url" and shows it over the whole screen; a touch then goes to the title.
// No menu leads here.
class GameCenter : public BaseScene {
 public:
  static constexpr const char* PICTURE_SETTING = "test_scene_picture_url";

  void Init() override;
  void UpdatePlay() override;
  void DrawGUI() override;

  // Fetches the picture into img; without an address, or when the download or the picture
  // fails, it says so in the log and img stays empty.
  engine::Routine LoadWWWTexture();

  std::shared_ptr<engine::Texture> img;
};

}  // namespace game
