/*
 * Moves the caller's counter through fade-out, wait and title load, one case per call, so the same
 * seq must come back every frame.
 */
#include "game/scenes/MenuReturn.h"

#include "engine/core/SceneManager.h"
#include "game/core/Fade.h"
#include "game/core/MySound.h"

namespace game {

void MenuReturn::Step(int& seq) {
  switch (seq) {
    case SHOWING:
      Fade::RequestFadeOutBlack();
      seq = FADING;
      break;
    case FADING:
      if (Fade::IsRun()) break;
      MySound::Play(MySound::SE_DECIDE, MySound::ONCE);
      engine::SceneManager::LoadScene("title");
      seq = LEAVING;
      break;
    default:
      break;
  }
}

}  // namespace game
