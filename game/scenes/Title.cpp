/*
 * Prepares the title with a fade-in and a reset of the run, then polls the title screen until it
 * reports a choice. UpdatePlay splits the choices in two: entries that open a page are handled on
 * the spot and the menu is reset, while the rest are turned into a scene name by MenuScene. That
 * name is checked against the scenes the game has before the change starts, and an absent scene
 * also resets the menu.
 */
#include "game/scenes/Title.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "game/core/Fade.h"
#include "game/core/GameManager.h"
#include "game/core/MySound.h"
#include "game/core/PlayerData.h"
#include "game/online/GameCenterManagerAndroid.h"
#include "game/online/SnsManagerLoader.h"
#include "game/screens/pame_title.h"

namespace game {
namespace {
using MENU = pame_title::MENU;
}  // namespace

// The device's identifier is not written to the log: it would tie the log to one phone.
void Title::Init() {
  Fade::RequestFadeInBlack();
  gameObject().AddComponent<SnsManagerLoader>();
  pame_title::init();
  GameManager::TitleInit();
}

std::string Title::MenuScene(int entry) {
  switch (entry) {
    case MENU::START:
      return "equip";
    case MENU::STATUS:
      return "status";
    case MENU::CONFIG:
      return "config";
    case MENU::EVENT:
      return "eventselect";
    case MENU::TUTORIAL:
      return "tutorial";
    case MENU::CREDIT:
      return "credit";
    default:
      return {};
  }
}

void Title::UpdatePlay() {
  pame_title::update();
  // Nothing below runs until the screen reports a choice, so the sound plays at the choice and not
  // on every frame.
  if (!pame_title::exit_result()) return;
  const int entry = pame_title::title_select();
  MySound::Play(MySound::SE_DECIDE, MySound::ONCE);
  switch (entry) {
    case MENU::RANKING:
      // The leaderboard opens for the level stored in the settings; with no client nothing opens,
      // but the menu is still reset below.
      if (GameCenterManagerAndroid* client = GameCenterManagerAndroid::GetInstance())
        client->ShowLeaderBoard(PlayerData::GetInstance()->Get(PlayerData::DATA_KEY::CONFIG_LEVEL));
      pame_title::reset_result();
      return;
    case MENU::CATALOGUE:
      OpenSettingPage("catalogue_url");
      pame_title::reset_result();
      return;
    case MENU::PRIVACY_POLICY:
      OpenSettingPage("privacy_policy_url");
      pame_title::reset_result();
      return;
    default:
      break;
  }
  const std::string scene = MenuScene(entry);
  if (!engine::SceneManager::HasScene(scene)) {
    // Fading out to a scene that does not exist yet would only fade back in: stay, menu usable.
    engine::Debug::Log("Title: \"" + scene + "\" is not in the game yet; staying on the title");
    // Every path that stays on the title has to reset the choice, or the same entry could be acted
    // on again next frame.
    pame_title::reset_result();
    return;
  }
  StartChangeScene(scene);
}

// settingKey must not be null, because the log line builds a std::string from it.
void Title::OpenSettingPage(const char* settingKey) {
  const std::string address = engine::Settings::Get(settingKey);
  if (address.empty()) {
    engine::Debug::Log(std::string("Title: no \"") + settingKey + "\" in the settings; nothing to open");
    return;
  }
  engine::Platform::OpenURL(address);
}

void Title::DrawGUI() {}

}  // namespace game
