/*
 * Plays the stage intro while the other scripts are frozen. Awake starts the jingle and camera
 * flight, hides the wave generator and full colony, and freezes the scene. Update then keeps the
 * fade, HUD and input alive and advances state: the flight ends, the stage is thawed and dressed,
 * the caption runs out, and after a short wait the generator is switched on. The object then
 * destroys itself.
 */
#include "game/scenes/PlayStartSequence.h"

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "game/core/CameraAnimation.h"
#include "game/core/Fade.h"
#include "game/core/GameManager.h"
#include "game/core/MyInput.h"
#include "game/core/MySound.h"
#include "game/screens/pame_interface.h"

namespace game {

namespace {
constexpr const char* kEnemyGeneratorName = "EnemyGenerator";
constexpr const char* kColonyName = "Colony ";  // the name ends with a blank
constexpr const char* kMothershipName = "mothership_01";
constexpr const char* kUiRootName = "UI Root (2D)";

using Info = pame_interface::DISP_MODE;

// Does nothing for an empty reference, so a scene without the generator or colony still gets
// through the intro.
void SetActiveIfAny(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* g = object.Get()) g->SetActive(active);
}
}  // namespace

void PlayStartSequence::Awake() {
  MySound::Play(MySound::JINGLE_START, MySound::CREATE_ONCE);

  cameraObject = GameManager::GetCameraObject();
  cameraClass = cameraObject ? cameraObject->GetComponent<CameraAnimation>() : nullptr;
  if (cameraClass)
    cameraClass->Play(CameraAnimation::game_start_camera);
  else
    engine::Debug::LogWarning("PlayStartSequence: no play camera with a CameraAnimation; the intro skips the flight");

  // The waves wait for the end of the intro.
  enemyGenerator = engine::GameObject::FindIncludingInactive(kEnemyGeneratorName);
  // Switched off as a whole object, apart from the script freeze, so the thaw in StartStage does
  // not release the waves early.
  SetActiveIfAny(enemyGenerator, false);

  // Everything else stands still during the flight; clip players and sound sources go on.
  freeze.SwitchOffScripts(false);

  // The full colony appears when the stage begins; the flight shows a small one.
  colonyObject = engine::GameObject::FindIncludingInactive(kColonyName);
  SetActiveIfAny(colonyObject, false);
  if (engine::Resources::Has<engine::Prefab>(kColonyMiniPlanePath))
    colonyStartObject = engine::Instantiate(engine::Resources::Load<engine::Prefab>(kColonyMiniPlanePath));

  // This script has to stay enabled through the freeze, because its own Update is what later leads
  // to the thaw.
  SceneFreeze::EnableFirstScript(&gameObject());
  updateFlag = true;

  pame_interface::infomation_disp(Info::INFO_ALL, false);
  SceneFreeze::PamePauseOff(kUiRootName);
  pame_interface::set_telop_stage(GameManager::GetStageNumber());
}

void PlayStartSequence::Update() {
  // The scene driver is frozen, so the intro advances the fade, the HUD and the input itself.
  Fade::Update();
  pame_interface::update();
  MyInput::Update();
  // Runs from the first frame, but only the wave wait reads it, after UpdateCaption has set it
  // back to zero.
  time += engine::Time::deltaTime();
  if (updateFlag) UpdateSequence();
}

void PlayStartSequence::UpdateSequence() {
  switch (state) {
    case SEQUENCE::CAMERA_FLIGHT:
      UpdateCameraFlight();
      break;
    case SEQUENCE::START_STAGE:
      StartStage();
      break;
    case SEQUENCE::CAPTION:
      UpdateCaption();
      break;
    default:
      UpdateWaveWait();
      break;
  }
}

void PlayStartSequence::UpdateCameraFlight() {
  CameraAnimation* camera = cameraClass.Get();
  // Without a camera this falls through on the first update, so the stage starts at once.
  if (camera && camera->IsPlay()) return;
  if (camera) camera->Stop();
  state = SEQUENCE::START_STAGE;
  // The sky box belongs to the flight; the stage runs without it.
  engine::RenderSettings::setSkybox(nullptr);
}

void PlayStartSequence::StartStage() {
  MySound::Play(MySound::BGM_01, MySound::LOOP);
  pame_interface::infomation_disp(Info::INFO_ALL, true);
  // These three come after INFO_ALL on purpose: the other way round, it would switch them on
  // again.
  pame_interface::infomation_disp(Info::INFO_TIME, false);
  pame_interface::infomation_disp(Info::INFO_CHARGE, false);
  pame_interface::infomation_disp(Info::INFO_BOM, false);
  SetActiveIfAny(colonyObject, true);
  if (engine::GameObject* mini = colonyStartObject.Get()) engine::Destroy(mini);
  // Scripts resume here, while the caption may still be showing; only the waves are held back
  // longer.
  freeze.Thaw();
  if (engine::GameObject* mothership = engine::GameObject::FindIncludingInactive(kMothershipName))
    mothership->SetActive(false);
  state = SEQUENCE::CAPTION;
}

void PlayStartSequence::UpdateCaption() {
  if (pame_interface::is_telop()) return;
  time = 0;
  state = SEQUENCE::WAVE_WAIT;
}

void PlayStartSequence::UpdateWaveWait() {
  // Time was zeroed when the caption ended, so at 60 frames a second this passes after about 30
  // frames.
  if (time <= ENEMY_START_WAIT) return;
  updateFlag = false;
  SetActiveIfAny(enemyGenerator, true);
  // Play holds a reference to this object and moves from START to PLAY when it reads empty.
  engine::Destroy(&gameObject());
}

void PlayStartSequence::OnGUI() { Fade::DrawGUI(); }

// Also runs after a normal ending, when StartStage has already thawed the scene, so Thaw is called
// twice on that path.
void PlayStartSequence::OnDestroy() { freeze.Thaw(); }

}  // namespace game
