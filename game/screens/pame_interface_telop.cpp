// The HUD's captions, pause menu and continue prompt, on the HUD's own state.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/UISprite.h"
#include "game/core/GameManager.h"
#include "game/screens/HudSpriteOps.h"
#include "game/screens/pame_interface.h"

namespace game {
namespace {

using Mode = pame_interface::DISP_MODE;
using TELOP = pame_interface::TELOP;
using STEP = pame_interface::TELOP_STEP;
using PROMPT = pame_interface::PROMPT_STEP;
using MENU = pame_interface::PAUSE_MENU;
using hud::SetAlpha;
using hud::SetPicture;
using hud::Show;
using hud::ShowAll;
using hud::SpriteOf;

constexpr int kFirstStage = 1;
constexpr int kLastStage = 11;
// Fades take half a unit of caption time each way.
constexpr float kFadeSpan = 0.5f;
// Holds in caption time: 41, 220 and 300 updates.
constexpr float kHoldDefault = 4.0f;
constexpr float kHoldMission = 30.0f;
constexpr float kHoldStage = 22.0f;

// The caption picture of each kind (CONTINUE shows none).
constexpr const char* kCaptionPictures[] = {"telop_ready",     "telop_stageclear", "telop_gameover",  "telop_timeout",
                                            "telop_succeeded", "telop_failed",     "telop_warning_0", "telop_ready"};

// WARNING: letters enter from 512 px right and leave 30 px a frame to the left.
constexpr int kLetters = 7;
constexpr float kLetterBase[kLetters] = {-150, -100, -50, 0, 40, 80, 130};
constexpr float kLetterY = 50;
constexpr float kLetterStart = 512;
constexpr float kLetterSlide = 0.86f;
constexpr float kLetterLeave = 30;
constexpr float kWarningIn = 2.0f;
constexpr float kWarningHold = 2.0f;
constexpr float kWarningOut = 1.0f;

// The prompt window: base across the screen, 300 high, guides on its edges.
constexpr float kWindowHeight = 300;
constexpr float kGuideY = 150;

bool IsNamed(const pame_interface::SpriteRef& obj, const std::string& name) {
  const engine::GameObject* g = obj.Get();
  return g && !name.empty() && g->name == name;
}

}  // namespace

// ------------------------------------------------------------------------------------ captions

void pame_interface::set_telop(int mode) {
  if (mode < TELOP::READY || mode > TELOP::STAGE) {
    engine::Debug::LogWarning("pame_interface: no caption kind " + std::to_string(mode));
    return;
  }
  if (mode == TELOP::STAGE) {
    // The stage caption needs its stage number.
    set_telop_stage(GameManager::GetStageNumber());
    return;
  }
  telop_mode = mode;
  telop_active = true;
  telop_time = 0;
  if (mode == TELOP::CONTINUE) {
    // No picture; the step and opacity of an earlier caption stay, so a prompt given while a
    // caption holds opens at once.
    prompt_sequence = PROMPT::OPEN;
    return;
  }
  if (mode == TELOP::WARNING) {
    telop_warning_x.fill(kLetterStart);
    telop_alpha = 0;
    telop_step = STEP::FADE_IN;
    return;
  }
  Show(telop_spr, true);
  telop_alpha = 0;
  telop_step = STEP::FADE_IN;
  SetPicture(telop_spr, kCaptionPictures[mode]);
  SetAlpha(telop_spr, 0);
}

void pame_interface::set_telop_stage(int stage) {
  if (stage < kFirstStage || stage > kLastStage) {
    engine::Debug::LogWarning("pame_interface: stage caption for stage " + std::to_string(stage) + " shows stage " +
                              std::to_string(std::clamp(stage, kFirstStage, kLastStage)));
    stage = std::clamp(stage, kFirstStage, kLastStage);
  }
  telop_mode = TELOP::STAGE;
  telop_active = true;
  telop_time = 0;
  telop_alpha = 0;
  telop_step = STEP::FADE_IN;
  // Stage 8 brings back the first colony; the extra stages have pictures of their own.
  int colony = stage - 1;
  if (stage == 8) colony = 0;
  if (stage >= 9) colony = stage - 2;
  SetPicture(stage_spr[0], "stage_num_stage");
  SetPicture(stage_spr[1], "stage_num_" + std::to_string(stage / 10));
  SetPicture(stage_spr[2], "stage_num_" + std::to_string(stage % 10));
  SetPicture(stage_colony_spr, "colony_" + std::to_string(colony));
  for (const SpriteRef& part : stage_spr) {
    Show(part, true);
    SetAlpha(part, 0);
  }
  Show(stage_colony_spr, true);
  SetAlpha(stage_colony_spr, 0);
}

bool pame_interface::is_telop() { return telop_active; }

namespace {

// The steps of a caption's advance; CaptionFadeOut is true at the advance that ends it.
void CaptionFadeIn(float& time, int& step, float& alpha) {
  alpha = 2 * time;
  if (time <= kFadeSpan) return;
  time = 0;
  step = STEP::HOLD;
}

// Over once `held` says so.
template <class Held>
void CaptionHold(float& time, int& step, Held held) {
  if (!held()) return;
  time = 0;
  step = STEP::FADE_OUT;
}

bool CaptionFadeOut(float& time, int& step, float& alpha) {
  alpha = (kFadeSpan - time) * 2;
  if (time <= kFadeSpan) return false;
  time = 0;
  step = STEP::FADE_IN;
  return true;
}

// One advance of a caption's fade-in, hold and fade-out. True at the advance that ends the fade-out.
template <class Held>
bool AdvanceCaptionSteps(float& time, int& step, float& alpha, Held held) {
  switch (step) {
    case STEP::FADE_IN:
      CaptionFadeIn(time, step, alpha);
      return false;
    case STEP::HOLD:
      CaptionHold(time, step, held);
      return false;
    default:
      return CaptionFadeOut(time, step, alpha);
  }
}

}  // namespace

void pame_interface::update_telop() {
  // Once a caption has ended nothing may run again: WARNING would come back.
  if (!telop_active) return;
  if (telop_mode == TELOP::STAGE) return update_telop_stage();
  if (telop_mode == TELOP::WARNING) return update_telop_warning();

  SetAlpha(telop_spr, telop_alpha);
  telop_time += FADE_TIME;
  const bool ended = AdvanceCaptionSteps(telop_time, telop_step, telop_alpha, [] {
    // The continue caption holds until the prompt is answered.
    if (telop_mode == TELOP::CONTINUE) return check_continue_sequence();
    telop_alpha = 1;
    return telop_time > (telop_mode == TELOP::SUCCEEDED || telop_mode == TELOP::FAILED ? kHoldMission : kHoldDefault);
  });
  if (!ended) return;
  telop_active = false;
  infomation_disp(Mode::INFO_TELOP, false);
}

void pame_interface::update_telop_stage() {
  for (const SpriteRef& part : stage_spr) SetAlpha(part, telop_alpha);
  SetAlpha(stage_colony_spr, telop_alpha);
  telop_time += FADE_TIME;
  const bool ended = AdvanceCaptionSteps(telop_time, telop_step, telop_alpha, [] {
    telop_alpha = 1;
    return telop_time > kHoldStage;
  });
  if (!ended) return;
  telop_active = false;
  telop_alpha = 0;
  for (const SpriteRef& part : stage_spr) Show(part, false);
  Show(stage_colony_spr, false);
}

void pame_interface::update_telop_warning() {
  for (int i = 0; i < kLetters; ++i)
    if (engine::GameObject* letter = telop_warning_spr[static_cast<size_t>(i)].Get())
      letter->transform().setLocalPosition({kLetterBase[i] + telop_warning_x[static_cast<size_t>(i)], kLetterY, 0});
  const float dt = engine::Time::deltaTime();
  switch (telop_step) {
    case STEP::FADE_IN:
      warning_letters_in(dt);
      break;
    case STEP::HOLD:
      warning_hold(dt);
      break;
    default:
      warning_letters_out(dt);
      break;
  }
}

void pame_interface::warning_letters_in(float dt) {
  for (const SpriteRef& letter : telop_warning_spr) Show(letter, true);
  // Letter i starts sliding in once (i + 1) tenths of a second have passed.
  const int moving = static_cast<int>(std::floor(telop_time * 100)) / 10;
  for (int i = 0; i < std::min(moving, kLetters); ++i) telop_warning_x[static_cast<size_t>(i)] *= kLetterSlide;
  telop_time += dt;
  if (telop_time > kWarningIn) {
    telop_time = 0;
    telop_step = STEP::HOLD;
  }
}

void pame_interface::warning_hold(float dt) {
  telop_time += dt;
  if (telop_time > kWarningHold) {
    telop_step = STEP::FADE_OUT;
    telop_time = 0;
  }
}

void pame_interface::warning_letters_out(float dt) {
  // Letter i leaves from (i + 1) twentieths of a second on.
  const int leaving = static_cast<int>(std::floor(telop_time * 100)) / 5;
  for (int i = 0; i < std::min(leaving, kLetters); ++i) telop_warning_x[static_cast<size_t>(i)] -= kLetterLeave;
  telop_time += dt;
  if (telop_time > kWarningOut) {
    telop_step = STEP::FADE_IN;
    telop_active = false;
    telop_alpha = 0;
    for (const SpriteRef& letter : telop_warning_spr) Show(letter, false);
  }
}

// ------------------------------------------------------------------------------------ pause menu

void pame_interface::set_pause(bool flg) { pause_menu = flg; }

bool pame_interface::is_pause() { return pause_menu; }

void pame_interface::check_pause_menu() {
  press_menu = MENU::NONE;
  if (pause_delay != 0) pause_delay = std::max(pause_delay - 1, 0);
  if (engine::Input::GetMouseButtonUp(0)) {
    Pame_Lib::HitRayAndObject_UpTrigger(CAMERA_NAME, touch_pos);
    const std::string& found = Pame_Lib::m_result_string;
    for (int i = 0; i < static_cast<int>(pause_plane_spr.size()); ++i) {
      if (IsNamed(pause_plane_spr[static_cast<size_t>(i)], found)) {
        press_menu = MENU::RESUME + i;
        break;
      }
    }
    // The tap that opened the menu must not close it again at once.
    if (pause_delay != 0 || press_menu != MENU::NONE) return;
    if (found == BUTTON_PAUSE) press_menu = MENU::RESUME;
    return;
  }
  if (Pame_Lib::HitRayAndObject_MultiTouch(CAMERA_NAME) && Pame_Lib::m_result_string == BUTTON_PAUSE)
    press_menu = MENU::RESUME;
}

bool pame_interface::press_menu_resume() {
  if (press_menu != MENU::RESUME) return false;
  pause_menu = false;
  return true;
}

bool pame_interface::press_button_restart() { return press_menu == MENU::RESTART; }

bool pame_interface::press_button_title() { return press_menu == MENU::TITLE; }

// ------------------------------------------------------------------------------------ continue prompt

bool pame_interface::get_continue_result() { return continue_result; }

void pame_interface::dialog_wakeup(int mode) {
  const SpriteRef* parts[] = {&message_window_base, &message_window_guide0, &message_window_guide1, &message_window0,
                              &message_window4,     &message_window5,       &message_window9};
  if (mode != DIALOG::CONTINUE_CHOICE) {
    if (mode != DIALOG::CLEAR) engine::Debug::LogWarning("pame_interface: no dialog " + std::to_string(mode));
    for (const SpriteRef* part : parts) Show(*part, false);
    return;
  }
  if (engine::GameObject* plate = message_window0.Get()) {
    SetPicture(message_window0, "plate_message0");
    const engine::Vector2 size = PictureSize("plate_message0");
    plate->transform().setLocalScale({size.x, size.y, 0});
    centering_sprite(plate);
  }
  for (const SpriteRef* part : parts) Show(*part, true);
  const float width = ScreenWidth();
  if (engine::GameObject* base = message_window_base.Get()) {
    base->transform().setLocalScale({width, kWindowHeight, 0});
    base->transform().setLocalPosition({0, 0, 0});
  }
  if (engine::GameObject* guide = message_window_guide0.Get()) guide->transform().setLocalPosition({0, -kGuideY, 0});
  if (engine::GameObject* guide = message_window_guide1.Get()) guide->transform().setLocalPosition({0, kGuideY, 0});
}

bool pame_interface::check_continue_sequence() {
  if (prompt_sequence == PROMPT::OPEN) {
    open_continue_prompt();
    return false;
  }
  return check_continue_answer();
}

void pame_interface::open_continue_prompt() {
  dialog_wakeup(DIALOG::CLEAR);
  dialog_wakeup(DIALOG::CONTINUE_CHOICE);
  prompt_sequence = PROMPT::ANSWER;
}

bool pame_interface::check_continue_answer() {
  if (check_touch_button(message_window4.Get())) {
    // Without the experience a continue costs, yes does nothing and the window stays.
    if (!GameManager::IsContinue()) return false;
    continue_result = true;
    dialog_wakeup(DIALOG::CLEAR);
    return true;
  }
  if (check_touch_button(message_window5.Get())) {
    continue_result = false;
    dialog_wakeup(DIALOG::CLEAR);
    return true;
  }
  return false;
}

bool pame_interface::check_touch_button(const engine::GameObject* obj) {
  if (!engine::Input::GetMouseButtonUp(0)) return false;
  Pame_Lib::HitRayAndObject_UpTrigger(CAMERA_NAME, touch_pos);
  const std::string& found = Pame_Lib::m_result_string;
  engine::Debug::Log("result_str " + found);
  return obj && !found.empty() && found == obj->name;
}

}  // namespace game
