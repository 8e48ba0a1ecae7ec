/*
 * Steps a mission through its caption, play and result. UpdatePlay picks one handler by state:
 * UpdateReady turns the enemy generator on, UpdateMission runs the hub and the mission's rules,
 * and EndMission moves on to UpdateResult, which shows the caption and then asks for the select
 * scene. The mission object comes from GameManager and may be null, in which case Init leaves for
 * the select scene and UpdatePlay does nothing.
 */
#include "game/events/EventMission.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/core/Fade.h"
#include "game/core/GameManager.h"
#include "game/core/MySound.h"
#include "game/core/PlayerData.h"
#include "game/core/Score.h"
#include "game/enemies/EventEnemyGenerator.h"
#include "game/events/EventBase.h"
#include "game/events/EventTable.h"
#include "game/player/PlayerController.h"
#include "game/screens/pame_interface.h"

namespace game {

namespace {
constexpr int kCaptionToShow = 0;
constexpr int kCaptionShowing = 1;
constexpr int kSceneRequested = 2;

// The HUD's life gauges are indexed by ship number.
void ShowShipLives() {
  for (int ship = 0; ship < GameManager::PLAYER_TYPE_MAX; ++ship)
    pame_interface::set_gauge(ship, GameManager::GetPlayerLife(ship));
}
}  // namespace

void EventMission::Init() {
  Play::Init();
  state = SEQUENCE::READY;
  resultState = kCaptionToShow;
  enemyGenerator = engine::GameObject::Find(EventEnemyGenerator::kObjectName);
  // Enemies are held back until UpdateReady sees the READY caption gone.
  if (engine::GameObject* generator = enemyGenerator.Get())
    generator->SetActive(false);
  else
    engine::Debug::LogError(std::string("EventMission: the scene has no \"") + EventEnemyGenerator::kObjectName +
                            "\"; no enemy comes");
  eventClass = GameManager::GetEventClass();
  if (!eventClass) {
    engine::Debug::LogWarning(std::string("EventMission: no event mission is chosen; back to \"") + kEventSelectScene +
                              "\"");
    StartChangeScene(kEventSelectScene);
    return;
  }
  // Sets the lives, weapon and clock, so it must come before the gauges are drawn below.
  eventClass->Init();
  // The gauges were drawn by the stage set-up, before the mission gave out its own lives.
  ShowShipLives();
  engine::Debug::Log("EventMission: event " + std::to_string(eventClass->GetMenuIndex()) + " at level " +
                     std::to_string(GameManager::GetGameLevel()));
  MySound::Play(MySound::BGM_01, MySound::LOOP);
  Score::Init();
}

void EventMission::EachStart() {
  refPlayerController = GameManager::GetPlayerController();
  // Without a mission the scene is already on its way out, so no caption is raised.
  if (eventClass) pame_interface::set_telop(pame_interface::TELOP::READY);
}

void EventMission::UpdatePlay() {
  if (!eventClass) return;
  switch (state) {
    case SEQUENCE::READY:
      UpdateReady();
      break;
    case SEQUENCE::PLAY:
      UpdateMission();
      break;
    // CLEAR and FAILED share one handler; only the caption differs.
    default:
      UpdateResult();
      break;
  }
}

void EventMission::UpdateReady() {
  // GameManager::Update does not run in this state, so the HUD is stepped here; otherwise the
  // caption that is_telop waits for would not advance.
  pame_interface::update();
  if (pame_interface::is_telop()) return;
  if (engine::GameObject* generator = enemyGenerator.Get()) generator->SetActive(true);
  state = SEQUENCE::PLAY;
}

void EventMission::UpdateMission() {
  PlayerController* controller = refPlayerController.Get();
  // The controller is told whether the pause menu is open, and a return of 1 asks for it to be
  // opened or closed.
  if (controller && controller->InputButtonUpdate(static_cast<bool>(pauseObject)) == 1) TogglePause();
  // The HUD's own step is part of the hub's, once a frame.
  GameManager::Update();
  eventClass->Update();
  // Clear is tested first, so it wins when both flags rise in one frame, as when the last kill and
  // the player's death coincide.
  if (eventClass->IsClear())
    EndMission(SEQUENCE::CLEAR);
  else if (eventClass->IsGameOver())
    EndMission(SEQUENCE::FAILED);
}

void EventMission::TogglePause() {
  if (pauseObject)
    engine::Destroy(pauseObject.Get());
  else
    OpenPause();
}

// Runs once per mission: it moves state away from PLAY, and only UpdateMission calls it.
void EventMission::EndMission(int endState) {
  state = endState;
  if (engine::GameObject* generator = enemyGenerator.Get()) generator->SetActive(false);
  if (PlayerController* controller = refPlayerController.Get()) {
    controller->StopAttack();
    controller->InitParamAttack();
  }
  if (endState == SEQUENCE::CLEAR) {
    // Nothing may hit the ships under the caption, and quitting during it keeps the clear.
    GameManager::SetPlayerInvalid(true);
    SaveClear();
  }
  engine::Debug::Log(endState == SEQUENCE::CLEAR ? "EventMission: the mission is cleared"
                                                 : "EventMission: the mission is failed");
}

void EventMission::UpdateResult() {
  // The hub's update has stopped by now, so the HUD is stepped directly, as in UpdateReady.
  pame_interface::update();
  pame_interface::infomation_disp(pame_interface::DISP_MODE::INFO_ALL, false);
  if (PlayerController* controller = refPlayerController.Get()) controller->ResetRoll();
  // One step per frame at most: raise the caption, wait for it to go, ask for the scene. The last
  // state does nothing, which keeps the request from being repeated.
  switch (resultState) {
    case kCaptionToShow:
      pame_interface::set_telop(state == SEQUENCE::CLEAR ? pame_interface::TELOP::SUCCEEDED
                                                         : pame_interface::TELOP::FAILED);
      resultState = kCaptionShowing;
      break;
    case kCaptionShowing:
      if (pame_interface::is_telop()) return;
      Fade::SetFadeColor(0, 0, 0);
      StartChangeScene(kEventSelectScene);
      resultState = kSceneRequested;
      break;
    default:
      break;
  }
}

void EventMission::SaveClear() {
  const int level = GameManager::GetGameLevel();
  const int event = eventClass->GetMenuIndex();
  // A level of 5 would give 1 << 5, the same as OPEN_BIT, and be stored as something other than a
  // clear.
  if (!EventTable::IsLevel(level)) {
    engine::Debug::LogError("EventMission: no difficulty " + std::to_string(level) + "; the clear is not saved");
    return;
  }
  PlayerData* data = PlayerData::GetInstance();
  const int slot = EventTable::SaveSlot(event);
  // A played event is open; its word reaches the save with that bit, as the select screen keeps it.
  const int word = data->Get(slot) | EventTable::OPEN_BIT | EventTable::ClearBit(level);
  // Earlier clears are kept, since bits are only added: a word of 33 (open, level 0) cleared at
  // level 2 becomes 37.
  data->Set(slot, word);
  engine::Debug::Log("EventMission: event " + std::to_string(event) + " cleared at level " + std::to_string(level) +
                     "; its word is " + std::to_string(word));
  data->Save();
}

void EventMission::DrawGUI() {
  if (state == SEQUENCE::PLAY) GameManager::DrawGUI();
}

void EventMission::ChangeScene(const std::string& sceneName) {
  // A call during a fade changes nothing, so the score and music last until a call that finds the
  // fade finished.
  if (Fade::IsRun()) return;
  Score::Init();
  MySound::Stop();
  Play::ChangeScene(sceneName);
}

void EventMission::OnApplicationPause(bool paused) {
  // Coming back to the application does not close the menu; the player has to resume. A menu that
  // is already open is left alone, so a second one is not stacked on it.
  if (!paused || pauseObject) return;
  // Once the result is showing there is nothing left to pause.
  if (state != SEQUENCE::READY && state != SEQUENCE::PLAY) return;
  pame_interface::set_pause(true);
  OpenPause();
}

}  // namespace game
