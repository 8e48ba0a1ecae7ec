#include "game/scenes/Status.h"

#include "game/core/Fade.h"
#include "game/scenes/MenuReturn.h"
#include "game/screens/pame_status.h"

namespace game {

void Status::Init() {
  // Coming from the title the screen is black already; only then does it fade in.
  if (Fade::GetAlpha() >= 1.0f) Fade::FadeRequest(EnumFade::FADE_IN);
  seq = 0;
  pame_status::init();
}

void Status::UpdatePlay() {
  pame_status::update();
  if (pame_status::return_title()) MenuReturn::Step(seq);
}

void Status::DrawGUI() {}

}  // namespace game
