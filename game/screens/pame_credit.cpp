/*
 * Runs the credits roll frame by frame from static state. init builds the title, the back button
 * and the picture column, then places the panel at whatever offset is stored. After that each
 * update refreshes touch_pos first, because drag_scroll works from it, and tests the back button
 * before the drag. The drag changes two clamped offsets, and place_panel turns them into the
 * panel's position and its clip window.
 */
#include "game/screens/pame_credit.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/UIPanel.h"
#include "game/screens/AdUtilityScript.h"
#include "game/screens/HudSpriteOps.h"
#include "game/screens/ScreenSprites.h"

namespace game {
namespace {

using hud::Show;
using hud::ShowAll;

// While dragging, the window drifts by this share of the distance dragged.
constexpr float kClipDrift = 0.025f;

engine::GameObject* ScrollPanel() { return engine::GameObject::Find(pame_credit::SCROLL_PANEL_NAME); }

}  // namespace

// Subtracts the first i spacings from the first top edge: picture 2 sits at 310 - 60 - 100 = 150.
// The second loop condition keeps an index past the table from reading beyond it.
float pame_credit::line_top(int i) {
  float top = FIRST_LINE_TOP;
  for (int k = 0; k < i && k < CREDIT_LINE_MAX; ++k) top -= LINE_SPACING[static_cast<size_t>(k)];
  return top;
}

std::string pame_credit::line_name(int i) { return "line_spr" + std::to_string(i); }

engine::GameObject* pame_credit::create_scroll_sprite(const std::string& name, const std::string& spr_name,
                                                      engine::Vector2 pos, int depth) {
  engine::GameObject* panel = ScrollPanel();
  engine::GameObject* obj = ScreenSprites::MakeAtCorner(name, spr_name, depth, m_atlas, panel, pos);
  // Drawn by the camera over the list, whichever layer that is.
  if (panel) obj->layer = panel->layer;
  return obj;
}

void pame_credit::centering_sprite(engine::GameObject* obj) {
  if (!obj) return;
  engine::Vector3 p = obj->transform().localPosition();
  // Replaces the x that the corner placement gave and keeps its y, so it has to run after
  // create_scroll_sprite.
  p.x = 0;
  obj->transform().setLocalPosition(p);
}

void pame_credit::init() {
  pame = Pame_Lib();
  pame.init(ATLAS_PATH);
  SCREEN_SCALE = AdUtilityScript::GetScreenScale();
  SCROLL_WINDOW_RECT_HEIGHT = kScrollWindowHeight;
  m_atlas = ScreenSprites::CopyOfAtlas(ATLAS_PATH);
  exit_flg = false;

  engine::GameObject* title = engine::GameObject::Create("title_spr");
  pame.create_sprite(title, "title_spr", "title", {0, 0, 0}, 0, Pame_Lib::POS::TL);
  title_spr = title;
  engine::GameObject* back = engine::GameObject::Create(BACK_BUTTON_NAME);
  pame.create_sprite(back, BACK_BUTTON_NAME, "back_button", {0, 0, 0}, 0, Pame_Lib::POS::TR);
  Pame_Lib::AddWidgetCollider(back);
  button_back = back;

  for (int i = 0; i < CREDIT_LINE_MAX; ++i) {
    engine::GameObject* line = create_scroll_sprite(line_name(i), "string_" + std::to_string(i), {0, line_top(i)}, 0);
    centering_sprite(line);
    line_spr[static_cast<size_t>(i)] = line;
  }
  drag_scroll(1);
}

void pame_credit::update() {
  const engine::Vector2 pointer = engine::Input::mousePosition();
  touch_pos = {pointer.x, pointer.y - static_cast<float>(engine::Screen::height() / 2), 0};
  check_button();
  drag_scroll(0);
}

void pame_credit::check_button() {
  // The hit test must come before the name comparison, since the name is read from the result it
  // leaves in Pame_Lib.
  if (!engine::Input::GetMouseButtonDown(0) || !Pame_Lib::HitRayAndObject(CAMERA_NAME)) return;
  if (Pame_Lib::m_result_string != BACK_BUTTON_NAME) return;
  Show(title_spr, false);
  Show(button_back, false);
  ShowAll(line_spr, false);
  exit_flg = true;
  engine::Debug::Log("pame_credit: back, the roll at " + std::to_string(static_cast<int>(scroll_offset_y)));
}

void pame_credit::place_panel(float clipCentreY) {
  engine::GameObject* panel = ScrollPanel();
  if (!panel) return;
  // The panel moves by the offset while the clip centre is given relative to the panel, so callers
  // pass the negated offset: at offset 100, a centre of -100 holds the window still on the screen.
  panel->transform().setLocalPosition({0, scroll_offset_y, 0});
  if (auto* clip = panel->GetComponent<engine::UIPanel>())
    clip->clipRange = {0, clipCentreY, 0, SCROLL_WINDOW_RECT_HEIGHT};
}

void pame_credit::drag_scroll(int update) {
  if (update == 1) {
    place_panel(-scroll_offset_y);
    return;
  }
  if (!engine::Input::GetMouseButton(0)) {
    drag_flg = false;
    return;
  }
  // The first held frame only records the pointer's height; without that, the roll would jump by
  // the distance from the previous touch's last position.
  if (!drag_flg) {
    drag_flg = true;
  } else {
    const float moved = touch_pos.y - drag_pos_y;
    scroll_offset_y = std::clamp(scroll_offset_y + moved, SCROLL_LIMIT_TOP, SCROLL_LIMIT_BOTTOM);
    scroll_offset_work = std::clamp(scroll_offset_work + moved, 0.0f, SCROLL_LIMIT_BOTTOM - SCROLL_LIMIT_TOP);
  }
  drag_pos_y = touch_pos.y;
  // With 200 pixels in scroll_offset_work the window's centre sits 0.025 * 200 = 5 pixels lower
  // than the plain negated offset would put it.
  place_panel(-kClipDrift * scroll_offset_work - scroll_offset_y);
}

void pame_credit::Reset() {
  pame = Pame_Lib();
  m_atlas.reset();
  SCREEN_SCALE = 1.0f;
  SCROLL_WINDOW_RECT_HEIGHT = 620;
  SCROLL_LIMIT_TOP = -10;
  SCROLL_LIMIT_BOTTOM = 500;
  scroll_offset_y = 0;
  scroll_offset_work = 0;
  drag_flg = false;
  drag_pos_y = 0;
  touch_pos = {0, 0, 0};
  exit_flg = false;
  title_spr.Reset();
  button_back.Reset();
  for (SpriteRef& ref : line_spr) ref.Reset();
}

}  // namespace game
