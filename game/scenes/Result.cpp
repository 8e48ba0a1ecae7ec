/*
 * Runs the end of a stage as a state machine: Update calls one handler per frame, and a handler
 * moves on by writing the next value into state. SetResultFlag supplies the outcome that
 * UpdateInit and UpdateNextStage read later, so it has to be called before the wait ends. From
 * UpdateInit until UpdateChangeScene the stage stays frozen through the freeze member, which is
 * why handlers advance input themselves and animate in fixed steps. nextScene carries the choice
 * made on the result or equipment screen to the final scene change.
 */
#include "game/scenes/Result.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "game/core/GameManager.h"
#include "game/core/Hit.h"
#include "game/core/MyInput.h"
#include "game/core/MySound.h"
#include "game/core/Score.h"
#include "game/online/GameCenterManagerAndroid.h"
#include "game/screens/pame_equipment.h"
#include "game/screens/pame_interface.h"
#include "game/screens/pame_result.h"

namespace game {

namespace {
// The result and equipment screens draw on their own UI trees over the HUD.
const std::vector<std::string> kUiRoots = {"UI Root (2D)", "Scroll_UI", "EquipUI"};
// The sky behind the result screen keeps turning.
const std::vector<std::string> kKeepRunning = {"universe_01"};
constexpr const char* kFlashOverlayName = "FadePrefab(Clone)";
constexpr const char* kHudPanelPath = "UI Root (2D)/Camera/Anchor/Panel";
constexpr const char* kLightName = "Directional light";
constexpr const char* kPlaySceneName = "play";
constexpr float kLightGrey = 0.75f;

using Sequence = Result::SEQUENCE;
}  // namespace

// The template's builder adds this component to the new root object, so registration has to come
// before the stage asks for kTemplatePath.
void Result::RegisterTemplate() {
  engine::Resources::Register<engine::Prefab>(kTemplatePath, [] {
    return std::make_shared<engine::Prefab>("Result", [](engine::GameObject& root) { root.AddComponent<Result>(); });
  });
}

void Result::Awake() {
  updateFlag = true;
  // Real time is the base of the wait because UpdateWait compares against the same clock.
  startTime = engine::Time::realtimeSinceStartup();
  state = Sequence::WAIT;
  // The stage's damage flash must not stay over the result.
  if (engine::GameObject* flash = engine::GameObject::Find(kFlashOverlayName)) engine::Destroy(flash);
}

void Result::SetResultFlag(bool cleared) {
  isResult = cleared;
  // The stage's sound is stopped before the jingle starts; the other way round, Stop would cut the
  // jingle too.
  MySound::Stop();
  if (cleared) {
    MySound::Play(MySound::JINGLE_CLEAR, MySound::ONCE);
  } else {
    MySound::Play(MySound::JINGLE_GAME_OVER, MySound::ONCE);
    pame_interface::set_telop(pame_interface::TELOP::GAMEOVER);
  }
  GameManager::SetResultFlag(cleared);
  RegisterScore(GameManager::GetGameLevel(), GameManager::GetTotalScore());
}

void Result::RegisterScore(int level, int score) {
  GameCenterManagerAndroid* leaderboard = GameCenterManagerAndroid::GetInstance();
  // Without a client only the registration is skipped; the result sequence goes on as usual.
  if (!leaderboard) {
    engine::Debug::LogWarning("Result: no leaderboard client; the score is not registered");
    return;
  }
  engine::Debug::Log("Result: score " + std::to_string(score) + " at difficulty " + std::to_string(level));
  leaderboard->SetScore(level, score);
}

// A state set by a handler is first acted on in the next frame, since only one handler runs per
// call.
void Result::Update() {
  if (!updateFlag) return;
  switch (state) {
    case Sequence::WAIT:
      UpdateWait();
      break;
    case Sequence::INIT:
      UpdateInit();
      break;
    case Sequence::UPDATE_NEXT_STAGE:
      UpdateNextStage();
      break;
    case Sequence::PURCHASE_NEXT_STAGE:
      UpdatePurchaseNextStage();
      break;
    case Sequence::EQUIP:
      UpdateEquip();
      break;
    case Sequence::EFFECT:
      UpdateEffect();
      break;
    case Sequence::CHANGE_SCENE:
      UpdateChangeScene();
      break;
    default:
      break;
  }
}

void Result::UpdateWait() {
  // Real time: nothing on frame time moves once the stage is frozen, and the caption must end.
  pame_interface::update();
  // Both conditions must hold: a caption still showing at 2.5 s keeps the state in WAIT, and a
  // caption gone after 1 s still waits for the two seconds.
  if (engine::Time::realtimeSinceStartup() - startTime > WAIT_TIME && !pame_interface::is_telop())
    state = Sequence::INIT;
}

void Result::UpdateInit() {
  // This component has to go on updating after the freeze, because every later state is driven
  // from its Update.
  freeze.FreezeScene(gameObject(), kUiRoots, kKeepRunning);
  pame_interface::infomation_disp(pame_interface::DISP_MODE::INFO_ALL, false);
  pame_result::init(isResult);
  GameManager::Save();
  state = Sequence::UPDATE_NEXT_STAGE;
}

void Result::UpdateNextStage() {
  // The scene driver is frozen: the screens' taps need the input advanced here.
  MyInput::Update();
  pame_result::update();
  if (!pame_result::exit_result()) return;
  // The shield bonus joins the running score, which the next stage continues from.
  Score::SetScore(GameManager::GetTotalScore());
  MySound::Play(MySound::SE_DECIDE, MySound::ONCE);
  // Only a cleared stage in the scene "play" continues; a lost one, or a result shown in another
  // scene, goes to the title.
  if (engine::SceneManager::GetActiveSceneName() == kPlaySceneName && isResult) {
    PamePanelStop();
    // The return value decides the way on: after stage 3 the call asks for stage 4, and a refusal
    // leads through PURCHASE_NEXT_STAGE. On acceptance the equipment screen is initialised in the
    // same frame, so UpdateEquip finds it ready.
    if (GameManager::SetStageNumber(GameManager::GetStageNumber() + 1)) {
      state = Sequence::EQUIP;
      pame_equipment::init();
    } else {
      // The next extra stage is closed.
      state = Sequence::PURCHASE_NEXT_STAGE;
    }
  } else {
    nextScene = "title";
    state = Sequence::CHANGE_SCENE;
  }
}

void Result::UpdatePurchaseNextStage() {
  // Any number outside the stages starts the next loop at stage 1.
  GameManager::SetStageNumber(-1);
  // This state lasts a single frame and joins the normal route at the equipment screen.
  state = Sequence::EQUIP;
  pame_equipment::init();
}

void Result::UpdateEquip() {
  MyInput::Update();
  pame_equipment::update();
  // The equipment step lasts as long as is_active() returns false; the frame it returns true, the
  // choice is read.
  if (!pame_equipment::is_active()) return;
  // EFFECT is the default way out, and the return to the title below overrides it.
  state = Sequence::EFFECT;
  if (pame_equipment::get_return_title()) {
    nextScene = "title";
    state = Sequence::CHANGE_SCENE;
    MySound::Play(MySound::SE_DECIDE, MySound::ONCE);
    return;
  }
  if (engine::GameObject* lightObject = engine::GameObject::Find(kLightName)) {
    if (auto* light = lightObject->GetComponent<engine::Light>())
      light->color = engine::Color(kLightGrey, kLightGrey, kLightGrey, 1.0f);
  }
  // The screen's weapon index is shifted by one, so index 0 is stored as weapon 1.
  GameManager::SetWeapon(pame_equipment::get_weapon() + 1);
  nextScene = kPlaySceneName;
  MySound::Play(MySound::SE_BOOST, MySound::ONCE);
}

// Ships without life are skipped and do not count, so with no living ship found the answer is true
// at once.
bool Result::FlyOff() {
  bool allOut = true;
  for (int ship : GameManager::GetShipOrder()) {
    if (GameManager::GetPlayerLife(ship) <= 0) continue;
    engine::GameObject* shipObject = engine::GameObject::Find("Player/" + std::to_string(ship));
    // A ship the scene lacks cannot hold the scene change back.
    if (!shipObject) {
      loggedMissingShip.Warning("Result: no ship object \"Player/" + std::to_string(ship) + "\" to fly off");
      continue;
    }
    const auto& children = shipObject->transform().children();
    // The object switched on is chosen by position, as the ship's first child, so reordering a
    // ship's children changes what appears.
    if (!children.empty() && !children.front()->gameObject().activeSelf())
      children.front()->gameObject().SetActive(true);
    // The speed is shared and grows once per ship, not once per frame. With three living ships the
    // first frame moves them by 1/60, 2/60 and 3/60, and the next frame starts at 4/60.
    nowSpeed += addSpeed;
    shipObject->transform().Translate(engine::Vector3(0, 0, nowSpeed * EFFECT_STEP), true);
    if (!Hit::HitScreenOutObject(shipObject->transform().position())) allOut = false;
  }
  return allOut;
}

void Result::UpdateEffect() {
  // The ships are moved before the step is looked at, so they keep flying during the hold as well.
  const bool allOut = FlyOff();
  switch (effectState) {
    case EFFECT_STATE::FLY_OFF:
    case EFFECT_STATE::LEFT_FIELD:
      UpdateEffectFlyOff(allOut);
      break;
    default:
      UpdateEffectHold();
      break;
  }
}

void Result::UpdateEffectFlyOff(bool allOut) {
  // Two frames with allOut true, not necessarily in a row, take effectState from FLY_OFF through
  // LEFT_FIELD to HOLD.
  if (allOut) ++effectState;
}

void Result::UpdateEffectHold() {
  // time starts at 1 and loses 1/60 per update, so the hold takes about 60 updates whatever the
  // frame rate; at 30 frames a second that is about two real seconds.
  time -= EFFECT_STEP;
  if (time < 0) state = Sequence::CHANGE_SCENE;
}

void Result::UpdateChangeScene() {
  // The freeze is lifted before the next scene is requested, and clearing updateFlag keeps later
  // frames from requesting it again.
  PauseOff();
  updateFlag = false;
  GameManager::ChangeScene(nextScene);
}

void Result::PauseOff() { freeze.Thaw(); }

// Covers the object being destroyed before UpdateChangeScene ran; after a normal ending this is a
// second Thaw.
void Result::OnDestroy() { freeze.Thaw(); }

void Result::PamePanelStop() {
  engine::GameObject* panel = engine::GameObject::Find(kHudPanelPath);
  if (!panel) return;
  // Handles are collected first, so the loop that deactivates does not walk the panel's own child
  // list, and a child that has gone by its turn is skipped.
  std::vector<engine::Ref<engine::GameObject>> children;
  for (engine::Transform* child : panel->transform().children()) children.emplace_back(&child->gameObject());
  for (const auto& child : children)
    if (engine::GameObject* g = child.Get()) g->SetActive(false);
}

}  // namespace game
