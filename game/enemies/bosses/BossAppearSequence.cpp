/*
 * Stages the boss's entrance in two parts. The Opening coroutine prepares the boss, waits for a
 * calm field, then clears and freezes the scene and raises updateFlag. From then on Update runs
 * one step of a state machine per frame, until HandOver restores the clock, thaws the scene and
 * destroys this object. The boss, its script and the camera are held through handles that are
 * checked at each use, so the steps still run to the end if one of them is gone.
 */
#include "game/enemies/bosses/BossAppearSequence.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "game/core/CameraAnimation.h"
#include "game/core/GameManager.h"
#include "game/core/MyInput.h"
#include "game/core/MySound.h"
#include "game/enemies/bosses/EnemyBoss.h"
#include "game/items/ItemBox.h"
#include "game/player/PlayerController.h"
#include "game/screens/pame_interface.h"

namespace game {

namespace {
using engine::Vector3;
using Info = pame_interface::DISP_MODE;

constexpr const char* kUiRootName = "UI Root (2D)";
constexpr const char* kPlayerName = "Player";
constexpr const char* kBackGroundTag = "BackGround";
// Cleared as the entrance begins, in this order.
constexpr const char* kClearedTags[] = {"AttackEnemy", "Attack", "Item"};
// The opening wait's step. Scaled, so it stalls under a continue prompt's stopped clock.
constexpr float kWaitStep = 1.0f / 60.0f;

// Does nothing when the object or its script cannot be found.
void SwitchOffFirstScript(const char* objectName) {
  if (engine::GameObject* object = engine::GameObject::Find(objectName))
    if (engine::Behaviour* script = SceneFreeze::FirstScript(*object)) script->setEnabled(false);
}
}  // namespace

BossAppearSequence::BossAppearSequence() = default;
BossAppearSequence::~BossAppearSequence() = default;

void BossAppearSequence::Start() { StartCoroutine(Opening()); }

engine::Routine BossAppearSequence::Opening() {
  bossObject = GameManager::GetBossObject();
  engine::GameObject* boss = bossObject.Get();
  // An absent boss leaves this handle empty, and the later steps skip their calls to it.
  refBossScript = boss ? boss->GetComponent<EnemyBoss>() : nullptr;
  if (EnemyBoss* core = refBossScript.Get()) core->StartBossDirection();
  if (boss) {
    // The full size must be remembered before the shrink, because UpdateGrowIn grows toward it and
    // finally sets it.
    bossScale = boss->transform().localScale();
    boss->transform().setLocalScale(Vector3(BOSS_START_SCALE));
  } else {
    engine::Debug::LogWarning("BossAppearSequence: no boss on stage; the entrance runs without one");
  }
  updateFlag = false;

  while (!IsFieldCalm()) co_await engine::Wait::Seconds(kWaitStep);

  ClearField();
  // Kept so that HandOver can put back the clock speed that held when the entrance began.
  timeScale = engine::Time::timeScale();
  updateFlag = true;
  cameraObject = GameManager::GetCameraObject();
  cameraClass = cameraObject ? cameraObject->GetComponent<CameraAnimation>() : nullptr;
  if (!cameraClass) engine::Debug::LogWarning("BossAppearSequence: no play camera with a CameraAnimation");
  FreezeScene();

  // UpdateWarning waits for this caption to end, so it must be up before the state becomes
  // WARNING.
  pame_interface::set_telop(pame_interface::TELOP::WARNING);
  state = STATE::WARNING;
  // Fetched again through the handle, since the boss may have gone during the wait above. It stays
  // inactive until UpdateBossShow.
  if (engine::GameObject* shown = bossObject.Get()) shown->SetActive(false);
  if (PlayerController* controller = GameManager::GetPlayerController()) controller->InitParamAttack();
}

// A missing player controller does not hold the entrance back; only a running formation change, an
// item on the field or the loss of the ships does.
bool BossAppearSequence::IsFieldCalm() {
  const PlayerController* controller = GameManager::GetPlayerController();
  if (controller && controller->isChangeEffect()) return false;
  if (ItemBox::IsExistItem()) return false;
  // Every ship lost: the continue prompt comes first, and its freeze must not meet this one.
  return !GameManager::IsPlayerDeath();
}

// The old music is stopped before the boss track starts looping.
void BossAppearSequence::ClearField() {
  MySound::Stop();
  for (const char* tag : kClearedTags)
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(tag)) engine::Destroy(object);
  MySound::Play(MySound::BGM_02, MySound::LOOP);
}

void BossAppearSequence::FreezeScene() {
  freeze.SwitchOffScripts(false);
  // The freeze can switch this script off as well, and without its Update the entrance would never
  // advance or thaw.
  setEnabled(true);
  noStopObject.clear();
  // Must follow the freeze, which would otherwise switch the scenery's scripts off again.
  for (engine::GameObject* scenery : engine::GameObject::FindGameObjectsWithTag(kBackGroundTag)) {
    noStopObject.emplace_back(scenery);
    SceneFreeze::EnableFirstScript(scenery);
  }
  pame_interface::infomation_disp(Info::INFO_ALL, true);
  SceneFreeze::PamePauseOff(kUiRootName);
}

// A missing scene or one without a script counts as not running, so Update then reads the input
// here.
bool BossAppearSequence::SceneDriverRuns() {
  const engine::GameObject* scene = GameManager::GetNowScene();
  const engine::Behaviour* driver = scene ? SceneFreeze::FirstScript(*scene) : nullptr;
  return driver && driver->isActiveAndEnabled();
}

void BossAppearSequence::Update() {
  // Touches stay current while the scene is frozen, and are read once a frame.
  if (!SceneDriverRuns()) MyInput::Update();
  // During the opening wait and after the hand-over, nothing beyond the input is touched.
  if (!updateFlag) return;

  pame_interface::infomation_disp(Info::INFO_ALL, false);
  if (PlayerController* controller = GameManager::GetPlayerController())
    controller->BossAppearMove(PLAYER_TARGET, PLAYER_MOVE_FRAME);
  // Repeated each frame, so the script is switched off again should anything turn it on during the
  // entrance.
  SwitchOffFirstScript(kPlayerName);
  // The frozen scene driver no longer steps the HUD; its step carries the caption on.
  pame_interface::update();
  UpdateSequence();
}

// One handler runs per update, so a state set by one step takes effect on the next frame.
void BossAppearSequence::UpdateSequence() {
  switch (state) {
    case STATE::WARNING:
      UpdateWarning();
      break;
    case STATE::CAMERA_START:
      UpdateCameraStart();
      break;
    case STATE::EFFECT:
      UpdateEffect();
      break;
    case STATE::BOSS_SHOW:
      UpdateBossShow();
      break;
    case STATE::GROW_IN:
      UpdateGrowIn();
      break;
    case STATE::CAMERA_END:
      UpdateCameraEnd();
      break;
    case STATE::HAND_OVER:
      HandOver();
      break;
    default:
      break;
  }
}

void BossAppearSequence::UpdateWarning() {
  if (!pame_interface::is_telop()) state = STATE::CAMERA_START;
}

void BossAppearSequence::UpdateCameraStart() {
  if (CameraAnimation* camera = cameraClass.Get()) camera->Play(CameraAnimation::Boss_camera);
  state = STATE::EFFECT;
}

// The clock starts counting here and is not reset for the next step. The effect therefore comes
// just over 1 s after this state begins, and the boss just over 2 s, about a second after its
// effect.
void BossAppearSequence::UpdateEffect() {
  time += engine::Time::deltaTime();
  if (time <= EFFECT_APPEAR_TIME) return;
  // With no boss there is no place for the effect, yet the sequence moves on.
  if (const engine::GameObject* boss = bossObject.Get())
    bossEffectObject =
        engine::Instantiate(bossEffectPrefab, boss->transform().position() + EFFECT_OFFSET, engine::kIdentityRotation);
  state = STATE::BOSS_SHOW;
}

void BossAppearSequence::UpdateBossShow() {
  time += engine::Time::deltaTime();
  if (time <= BOSS_APPEAR_TIME) return;
  if (engine::GameObject* boss = bossObject.Get()) boss->SetActive(true);
  state = STATE::GROW_IN;
}

void BossAppearSequence::UpdateGrowIn() {
  engine::GameObject* boss = bossObject.Get();
  if (!boss) {
    state = STATE::CAMERA_END;
    return;
  }
  engine::Transform& body = boss->transform();
  // Frame time in sixtieths of a second: 1 at 60 frames a second, 2 at 30. With f at 1 and a full
  // size of 1, the first step from 0.1 adds 0.9 / 15 = 0.06, giving 0.16.
  const float f = engine::Time::deltaTime() * 60.0f;
  // All three axes grow by the x axis's way left: the model's scale is uniform.
  const float grow = (bossScale.x - body.localScale().x) / BOSS_GROW_EASE * f;
  body.setLocalScale(body.localScale() + Vector3(grow));
  body.setPosition(body.position() + (BOSS_TARGET - body.position()) / BOSS_GROW_EASE * f);
  // The boss's own animation sets how long the growth lasts; without one, this step ends on its
  // first pass.
  const engine::Animation* animation = boss->GetComponent<engine::Animation>();
  if (animation && animation->isPlaying()) return;
  // Easing covers only a part of the remaining way each time, so the exact place and size are set
  // at the end.
  body.setPosition(BOSS_TARGET);
  body.setLocalScale(bossScale);
  state = STATE::CAMERA_END;
}

void BossAppearSequence::UpdateCameraEnd() {
  CameraAnimation* camera = cameraClass.Get();
  // A missing camera counts as finished, so the entrance cannot hang here.
  if (camera && camera->IsPlay()) return;
  if (EnemyBoss* core = refBossScript.Get()) core->EndBossDirection();
  if (camera) camera->Stop();
  state = STATE::HAND_OVER;
}

void BossAppearSequence::HandOver() {
  if (engine::GameObject* effect = bossEffectObject.Get()) engine::Destroy(effect);
  // Lowered along with the move to DONE, so a further Update before removal would not run the
  // sequence again.
  updateFlag = false;
  GameManager::SetBossTimer();
  state = STATE::DONE;
  pame_interface::infomation_disp(Info::INFO_ALL, true);
  engine::Time::setTimeScale(timeScale);
  // OnDestroy thaws once more when this object is removed, so Thaw has to tolerate repeated calls.
  freeze.Thaw();
  engine::Destroy(&gameObject());
}

void BossAppearSequence::OnDisable() {
  // Only the object going inactive counts; a freeze that switches this script off leaves it be.
  if (!gameObject().activeInHierarchy()) freeze.Thaw();
}

// Covers removal in the middle of the entrance, when HandOver has not run.
void BossAppearSequence::OnDestroy() { freeze.Thaw(); }

}  // namespace game
