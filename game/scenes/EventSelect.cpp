#include "game/scenes/EventSelect.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "game/core/Fade.h"
#include "game/core/GameManager.h"
#include "game/core/MySound.h"
#include "game/screens/pame_events.h"

namespace game {
namespace {
constexpr const char* kEventScene = "event";
}  // namespace

void EventSelect::Init() {
  // Arriving after a fade-out: fade back in, in the colour it left.
  if (Fade::GetAlpha() >= 1) Fade::FadeRequest(EnumFade::FADE_IN, Fade::DEFAULT_FADE_TIME);
  pame_events::init();
}

void EventSelect::UpdatePlay() {
  pame_events::update();
  if (pame_events::return_title()) {
    MySound::Play(MySound::SE_DECIDE, MySound::ONCE);
    StartChangeScene("title");
    return;
  }
  if (!pame_events::select_event()) return;
  if (!engine::SceneManager::HasScene(kEventScene)) {
    // Fading out to a scene that does not exist would only fade back in: stay, the list usable.
    engine::Debug::Log(std::string("EventSelect: \"") + kEventScene +
                       "\" is not in the game yet; staying on the event select screen");
    pame_events::select_event_flg = false;
    return;
  }
  // The event first: in this scene the level is the event difficulty, kept with the mission.
  GameManager::SetEvent(pame_events::get_event_no());
  GameManager::SetGameLevel(pame_events::get_level());
  StartChangeScene(kEventScene);
}

void EventSelect::DrawGUI() {}

}  // namespace game
