/*
 * Fits the panel to the screen height, centres one picture on it and latches a tap; init comes
 * before check_button, because it clears the flag that check_result reads.
 */
#include "game/screens/pame_logo.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "game/screens/ScreenSprites.h"

namespace game {
namespace {
constexpr int kSmallScreenHeight = 1025;
constexpr int kLargeScreenHeight = 2048;
constexpr float kMediumScale = 1.3f;
constexpr float kLargeScale = 2.0f;
}  // namespace

float pame_logo::scale_for_height(int height) {
  // Both bounds are exclusive: 1024 gives 1, while exactly 1025 gives 1.3 and exactly 2048 gives
  // 2.
  if (height < kSmallScreenHeight) return 1.0f;
  if (height < kLargeScreenHeight) return kMediumScale;
  return kLargeScale;
}

void pame_logo::init() {
  SCREEN_SCALE = scale_for_height(engine::Screen::height());
  engine::GameObject* panel = engine::GameObject::Find(PANEL_NAME);
  // Without a panel the scale is still stored, and Make below receives a null parent.
  if (panel) panel->transform().setLocalScale({SCREEN_SCALE, SCREEN_SCALE, SCREEN_SCALE});
  m_atlas = ScreenSprites::CopyOfAtlas(ATLAS_PATH);
  // Centred whatever the layout says: the logo's own sprite function ignores positions.
  title_spr = ScreenSprites::Make("title_spr", "title", 0, m_atlas, panel);
  if (engine::GameObject* logo = title_spr.Get()) logo->transform().setLocalPosition({0, 0, 0});
  exit_flg = false;
}

void pame_logo::check_button() {
  // Nothing here lowers the flag, so a tap stays reported until init or Reset.
  if (engine::Input::GetMouseButtonDown(0)) exit_flg = true;
}

void pame_logo::Reset() {
  // Must match the initialiser in the header; init overwrites it from the real height.
  SCREEN_SCALE = 1.3f;
  title_spr.Reset();
  m_atlas.reset();
  exit_flg = false;
}

}  // namespace game
