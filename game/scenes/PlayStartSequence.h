#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/SceneFreeze.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class CameraAnimation;

// The stage intro, on the template "PlayStartSequence": the opening camera flight with every
// other script switched off, the stage caption and the start music, then the release of the
// waves. It removes its own object at the end, which ends the stage's START phase.
class PlayStartSequence : public engine::Behaviour {
 public:
  // The intro's steps, in order; tests read them as numbers.
  struct SEQUENCE {
    enum : int { CAMERA_FLIGHT, START_STAGE, CAPTION, WAVE_WAIT };
  };

  static constexpr const char* kTemplateName = "PlayStartSequence";
  static constexpr const char* kColonyMiniPlanePath = "Prefab/Colony_mini_plane";
  // Seconds between the end of the caption and the first wave.
  static constexpr float ENEMY_START_WAIT = 0.5f;

  // Creation: starts the jingle and the camera, freezes the scene and starts the caption.
  void Awake() override;
  void Update() override;
  void OnGUI() override;
  // Removed before its end (a scene change): the frozen scripts come back all the same.
  void OnDestroy() override;

  int GetState() const { return state; }
  bool IsUpdate() const { return updateFlag; }

  engine::Ref<CameraAnimation> cameraClass;
  engine::Ref<engine::GameObject> cameraObject;
  // The scripts the intro switched off (the clock runs on); they are switched on again when the
  // camera flight ends.
  SceneFreeze freeze;
  bool updateFlag = false;
  int state = SEQUENCE::CAMERA_FLIGHT;
  float time = 0;
  engine::Ref<engine::GameObject> colonyObject;
  engine::Ref<engine::GameObject> colonyStartObject;
  engine::Ref<engine::GameObject> enemyGenerator;

 private:
  void UpdateSequence();
  // One function per step; each moves `state` on when its step is done.
  void UpdateCameraFlight();
  // The stage begins; music, HUD, scenery and scripts come back.
  void StartStage();
  void UpdateCaption();
  // Once the caption has been gone ENEMY_START_WAIT seconds: the waves start and the intro goes.
  void UpdateWaveWait();
};

}  // namespace game
