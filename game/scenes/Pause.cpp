#include "game/scenes/Pause.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/MyInput.h"
#include "game/core/MySound.h"
#include "game/screens/pame_interface.h"

namespace game {

namespace {
// The menu lives in the HUD; the equipment UI may sit over it in event missions.
const std::vector<std::string> kUiRoots = {"UI Root (2D)", "EquipUI"};
}  // namespace

void Pause::RegisterTemplate() {
  engine::Resources::Register<engine::Prefab>(kTemplatePath, [] {
    return std::make_shared<engine::Prefab>("Pause", [](engine::GameObject& root) { root.AddComponent<Pause>(); });
  });
}

void Pause::Awake() {
  freeze.FreezeScene(gameObject(), kUiRoots);
  updateFlag = true;
}

void Pause::Update() {
  if (!updateFlag) return;
  MyInput::Update();
  pame_interface::update();
  const int choice = ReadMenu();
  if (choice != BUTTON_TYPE::MAX) Close(choice);
}

int Pause::ReadMenu() {
  if (pame_interface::press_menu_resume()) return BUTTON_TYPE::PAUSE_OFF;
  if (pame_interface::press_button_title()) return BUTTON_TYPE::TITLE;
  if (pame_interface::press_button_restart()) return BUTTON_TYPE::RESTART;
  return BUTTON_TYPE::MAX;
}

void Pause::Close(int choice) {
  switch (choice) {
    case BUTTON_TYPE::TITLE:
      MySound::Stop();
      MySound::Play(MySound::SE_DECIDE, MySound::ONCE);
      GameManager::ChangeScene(GameManager::GetEventClass() ? "eventselect" : "title");
      break;
    case BUTTON_TYPE::RESTART:
      MySound::Play(MySound::SE_DECIDE, MySound::ONCE);
      GameManager::ChangeScene(engine::SceneManager::GetActiveSceneName());
      // The reloaded stage keeps its sky picture.
      GameManager::SetRestartFlag();
      break;
    default:
      MySound::Play(MySound::SE_DECIDE, MySound::ONCE);
      break;
  }
  // The scene driver hears the change while still frozen and leaves once the thaw enables it.
  updateFlag = false;
  PauseOff();
  engine::Destroy(&gameObject());
}

void Pause::PauseOff() { freeze.Thaw(); }

void Pause::OnDestroy() { freeze.Thaw(); }

}  // namespace game
