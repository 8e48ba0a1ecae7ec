#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace game {

// An immediate-mode touch button over a screen rectangle (pixels, y from the top), for
// development scenes. A touch that begins inside arms it; it reports the press on the next
// frame if the touch is still inside then.
class MyButton {
 public:
  // Stores the rectangle and the pictures, switches the button on and disarms it.
  void SetButton(engine::Rect rect, std::shared_ptr<engine::Texture> on, std::shared_ptr<engine::Texture> off);
  // Once a frame, after the input; true on the frame the press is reported.
  bool Update();
  // Draws the "off" picture over the rectangle while the button is switched on.
  void DrawGUI() const;

  const engine::Rect& GetRect() const { return rect_; }
  void SetRect(engine::Rect rect) { rect_ = rect; }
  const std::shared_ptr<engine::Texture>& GetOnTexture() const { return onTexture_; }
  const std::shared_ptr<engine::Texture>& GetOffTexture() const { return offTexture_; }
  void onButton() {
    on_ = true;
    state = 0;
  }
  void offButton() { on_ = false; }
  bool IsOn() const { return on_; }
  bool IsPushButton() const { return state == 1; }
  bool IsCursorOver() const { return over_; }
  bool IsCursorClick() const { return click_; }

  // 0 idle, 1 touched inside.
  int state = 0;

 private:
  engine::Rect rect_{0, 0, 0, 0};
  std::shared_ptr<engine::Texture> onTexture_, offTexture_;
  bool on_ = false;
  bool over_ = false;
  bool click_ = false;
};

}  // namespace game
