#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/scenes/OrvaneBaseScene.h"

namespace game {

// Driver of the equipment scene "equip": runs the equipment screen over the mothership, then
// either goes back to the title or launches the chosen ship out of the hangar into the stage.
class Equip : public OrvaneBaseScene {
 public:
  static constexpr const char* MOTHERSHIP_NAME = "equip_mothership_01";
  static constexpr const char* SKY_TEXTURE = "True/Back/orvane_02";
  static constexpr float MOTHERSHIP_Z = 10.0f;
  static constexpr float FRAME_STEP = 1.0f / 60.0f;

  void Init() override;
  void UpdatePlay() override;
  void DrawGUI() override;
  // Shows the equipment sky on the sky box's floor face.
  void ChangeSkyBox();

  // 0 the screen runs, 1 the ship launches, 2 leaving.
  int state = 0;
  engine::Ref<engine::GameObject> blueShipObject;
  float nowSpeed = 0;
  float addSpeed = 1;
  float time = 1;

 private:
  void UpdateScreen();
  void UpdateLaunch();
};

}  // namespace game
