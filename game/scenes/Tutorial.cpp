/*
 * Fades the tutorial screen in, updates it every frame and, once it reports an exit, plays the
 * decision sound and changes scene.
 */
#include "game/scenes/Tutorial.h"

#include "game/core/Fade.h"
#include "game/core/MySound.h"
#include "game/screens/pame_tutorial.h"

namespace game {

void Tutorial::Init() {
  Fade::RequestFadeInBlack();
  pame_tutorial::init();
}

void Tutorial::UpdatePlay() {
  pame_tutorial::update();
  if (!pame_tutorial::exit_result()) return;
  MySound::Play(MySound::SE_DECIDE, MySound::ONCE);
  ChangeScene("title");
}

void Tutorial::DrawGUI() {}

}  // namespace game
