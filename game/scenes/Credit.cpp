/*
 * Runs the credits screen frame by frame and, once it reports its exit, plays the decide sound and
 * requests the title scene.
 */
#include "game/scenes/Credit.h"

#include "game/core/Fade.h"
#include "game/core/MySound.h"
#include "game/screens/pame_credit.h"

namespace game {

void Credit::Init() {
  Fade::RequestFadeInBlack();
  pame_credit::init();
}

void Credit::UpdatePlay() {
  pame_credit::update();
  if (!pame_credit::exit_result()) return;
  MySound::Play(MySound::SE_DECIDE, MySound::ONCE);
  StartChangeScene("title");
}

void Credit::DrawGUI() {}

}  // namespace game
