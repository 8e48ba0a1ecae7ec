/*
 * Turns touch slot 0 into a button press spread over two updates, with state carrying the armed
 * touch from one to the next. Positions come from MyInput with y flipped to match the rectangle.
 */
#include "game/core/MyButton.h"

#include "game/core/Draw.h"
#include "game/core/MyInput.h"

namespace game {
namespace {
bool StrictlyInside(const engine::Rect& r, engine::Vector2 p) {
  return p.x > r.x && p.x < r.x + r.width && p.y > r.y && p.y < r.y + r.height;
}
}  // namespace

void MyButton::SetButton(engine::Rect rect, std::shared_ptr<engine::Texture> on, std::shared_ptr<engine::Texture> off) {
  rect_ = rect;
  onTexture_ = std::move(on);
  offTexture_ = std::move(off);
  onButton();
}

bool MyButton::Update() {
  if (!on_) return false;
  click_ = false;
  if (!MyInput::GetTouch(1)) return false;
  over_ = StrictlyInside(rect_, MyInput::GetTouchAjustPos(0));
  if (!over_) {
    state = 0;
    return false;
  }
  // Tested before the began check, so the frame that arms the button cannot also report it.
  // Clearing state gives one report per touch, because a held finger is no longer in the Began
  // phase.
  if (state == 1) {
    state = 0;
    return true;
  }
  if (MyInput::GetTouchBegan(0)) {
    click_ = true;
    state = 1;
  }
  return false;
}

void MyButton::DrawGUI() const {
  if (on_) Draw::DrawTexture(rect_, offTexture_.get());
}

}  // namespace game
