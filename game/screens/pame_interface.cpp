#include "game/screens/pame_interface.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/gui/GUI.h"
#include "game/core/MyInput.h"
#include "game/core/PlayerData.h"

namespace game {

namespace {
constexpr int kFirstStage = 1;
constexpr int kLastStage = 11;
// The caption fades in and out over half a unit of caption time each.
constexpr float kFadeSpan = 0.5f;

bool IsGroup(int mode) { return mode >= 0 && mode < pame_interface::DISP_MODE::INFO_MAX; }

using Mode = pame_interface::DISP_MODE;
// The buttons top to bottom, with their group, name and caption.
struct ButtonLayout {
  int mode;
  const char* name;
  const char* caption;
};
constexpr ButtonLayout kButtons[] = {
    {Mode::INFO_BUTTON_F, pame_interface::BUTTON_FORMATION, "FORM"},
    {Mode::INFO_BUTTON_C, pame_interface::BUTTON_COMB, "UNITE"},
    {Mode::INFO_BUTTON_CHARGE, pame_interface::BUTTON_CHARGE, "CHARGE"},
    {Mode::INFO_BUTTON_B, pame_interface::BUTTON_BOM, "BOMB"},
    {Mode::INFO_BUTTON_P, pame_interface::BUTTON_PAUSE, "PAUSE"},
};
constexpr int kButtonCount = 5;
// Layout on a 960-pixel-high screen, scaled to the real one: a column from the middle down.
constexpr float kLayoutHeight = 960.0f;
constexpr float kButtonSize = 68.0f;
constexpr float kButtonStep = 74.0f;
constexpr float kButtonEdge = 6.0f;
constexpr float kButtonFontSize = 14.0f;
// A press opens the pause menu for at least this many HUD updates.
constexpr int kPauseDelay = 10;
constexpr int kBombMax = 3;
}  // namespace

void pame_interface::init() {
  telop_active = false;
  telop_time = 0;
  telop_step = 0;
  telop_alpha = 0;
  pause_menu = false;
  pause_delay = 0;
  bom_num = 0;
  g_angle = 0;
  press_name.clear();
  scripted_press.clear();
  const int config = PlayerData::GetInstance()->Get(PlayerData::DATA_KEY::CONFIG_PARAM);
  button_disp_flg = (config & PlayerData::CONFIG_BUTTON_DISP_MASK) != 0;
  button_pos_change_flg = (config & PlayerData::CONFIG_PAD_POSITION_MASK) != 0;
  for (const ButtonLayout& button : kButtons) set_button_visible(button.mode, true);
}

void pame_interface::update() {
  if (telop_active) update_telop_stage();
}

void pame_interface::infomation_disp(int mode, bool flg) {
  if (!IsGroup(mode)) {
    engine::Debug::LogWarning("pame_interface: no HUD group " + std::to_string(mode));
    return;
  }
  if (mode == DISP_MODE::INFO_ALL)
    infoShown.fill(flg);
  else
    infoShown[mode] = flg;
  if (mode == DISP_MODE::INFO_ALL) {
    for (const ButtonLayout& button : kButtons) set_button_visible(button.mode, flg && button_disp_flg);
    set_button_visible(DISP_MODE::INFO_BUTTON_B, flg);
  } else if (mode == DISP_MODE::INFO_BOM) {
    // The bomb group shows its button whatever the display setting.
    set_button_visible(DISP_MODE::INFO_BUTTON_B, flg);
  } else if (button_index(mode) >= 0) {
    set_button_visible(mode, flg && button_disp_flg);
  }
}

bool pame_interface::is_infomation_disp(int mode) { return IsGroup(mode) && infoShown[mode]; }

void pame_interface::set_gauge(int /*mode*/, int /*num*/) {}
void pame_interface::update_score(int /*score*/) {}
void pame_interface::update_exp(int /*exp*/) {}
void pame_interface::update_time(int /*time*/) {}
void pame_interface::popup_set_exp_disp(int /*score*/) {}

void pame_interface::update_bom_num(int num) {
  if (num < 0 || num > kBombMax)
    engine::Debug::LogWarning("pame_interface: bomb count " + std::to_string(num) + " kept within 0..3");
  bom_num = std::clamp(num, 0, kBombMax);
}

void pame_interface::press_button_RayCheck() {
  press_name.clear();
  if (!scripted_press.empty()) {
    press_name = scripted_press;
    scripted_press.clear();
    return;
  }
  // The last of the touches released this frame counts, at its last place.
  bool released = false;
  engine::Vector2 point{0, 0};
  for (int i = 0; i < MyInput::touchIndex; ++i) {
    if (!MyInput::GetTouchRelease(i)) continue;
    point = MyInput::GetTouchAjustPos(i);
    released = true;
  }
  if (!released) return;
  for (const ButtonLayout& button : kButtons)
    if (get_button_rect(button.mode).Contains(point)) press_name = button.name;
}

bool pame_interface::press_button_c() { return press_name == BUTTON_COMB; }
bool pame_interface::press_button_f() { return press_name == BUTTON_FORMATION; }
bool pame_interface::press_button_b() { return press_name == BUTTON_BOM; }
bool pame_interface::press_button_charge() { return press_name == BUTTON_CHARGE; }

bool pame_interface::press_button_p() {
  if (press_name != BUTTON_PAUSE) return false;
  pause_menu = true;
  pause_delay = kPauseDelay;
  return true;
}

void pame_interface::press_button_script(const std::string& name) { scripted_press = name; }

int pame_interface::button_index(int mode) {
  for (int i = 0; i < kButtonCount; ++i)
    if (kButtons[i].mode == mode) return i;
  return -1;
}

void pame_interface::set_button_visible(int mode, bool flg) {
  const int index = button_index(mode);
  if (index >= 0) buttonShown[index] = flg;
}

bool pame_interface::is_button_visible(int mode) {
  const int index = button_index(mode);
  return index >= 0 && buttonShown[index];
}

engine::Rect pame_interface::get_button_rect(int mode) {
  const int index = button_index(mode);
  if (index < 0) return engine::Rect();
  const float screenW = static_cast<float>(engine::Screen::width());
  const float screenH = static_cast<float>(engine::Screen::height());
  const float scale = screenH > 0 ? screenH / kLayoutHeight : 1.0f;
  const float size = kButtonSize * scale;
  const float edge = kButtonEdge * scale;
  const float x = button_pos_change_flg ? screenW - edge - size : edge;
  const float centreY = screenH * 0.5f + kButtonStep * scale * static_cast<float>(index);
  return engine::Rect(x, centreY - size * 0.5f, size, size);
}

void pame_interface::draw_buttons() {
  const float screenH = static_cast<float>(engine::Screen::height());
  engine::GUIStyle style;
  style.alignment = engine::TextAnchor::MiddleCenter;
  style.fontSize = std::max(8, static_cast<int>(kButtonFontSize * (screenH > 0 ? screenH / kLayoutHeight : 1.0f)));
  style.textColor = engine::Color(0.85f, 0.97f, 1.0f, 1.0f);
  for (const ButtonLayout& button : kButtons)
    if (is_button_visible(button.mode)) engine::GUI::Box(get_button_rect(button.mode), button.caption, style);
}

void pame_interface::set_pause(bool flg) { pause_menu = flg; }

bool pame_interface::is_pause() { return pause_menu; }

void pame_interface::set_telop_stage(int stage) {
  if (stage < kFirstStage || stage > kLastStage)
    engine::Debug::LogWarning("pame_interface: stage caption for stage " + std::to_string(stage));
  telop_active = true;
  telop_time = 0;
  telop_step = 0;
  telop_alpha = 0;
}

bool pame_interface::is_telop() { return telop_active; }

// Fade in, hold, fade out, counted in HUD updates.
void pame_interface::update_telop_stage() {
  telop_time += FADE_TIME;
  switch (telop_step) {
    case 0:
      telop_alpha = 2 * telop_time;
      if (telop_time > kFadeSpan) {
        telop_time = 0;
        telop_step = 1;
      }
      break;
    case 1:
      telop_alpha = 1;
      if (telop_time > TELOP_STAGE_HOLD) {
        telop_time = 0;
        telop_step = 2;
      }
      break;
    default:
      telop_alpha = (kFadeSpan - telop_time) * 2;
      if (telop_time > kFadeSpan) {
        telop_time = 0;
        telop_step = 0;
        telop_active = false;
        telop_alpha = 0;
      }
      break;
  }
}

void pame_interface::Reset() {
  infoShown.fill(true);
  telop_active = false;
  telop_time = 0;
  telop_step = 0;
  telop_alpha = 0;
  pause_menu = false;
  pause_delay = 0;
  bom_num = 0;
  g_angle = 0;
  press_name.clear();
  scripted_press.clear();
  button_disp_flg = true;
  button_pos_change_flg = false;
  buttonShown.fill(true);
}

}  // namespace game

namespace game {

// Not built yet: the captions other than the stage caption, the menu and the prompt.
void pame_interface::set_telop(int) {}
bool pame_interface::press_menu_resume() { return false; }
bool pame_interface::press_button_restart() { return false; }
bool pame_interface::press_button_title() { return false; }
bool pame_interface::get_continue_result() { return false; }

}  // namespace game
