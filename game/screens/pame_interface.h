#pragma once
#include <array>
#include <string>

#include "engine/core/Math.h"

namespace game {

// The in-play HUD. So far the calls the game-state hub and the stage flow make (gauges, group
// display, the pause-menu flag and the stage caption's timing) and the five touch buttons the
// player controller reads, drawn as plain boxes; the HUD itself is completed later.
class pame_interface {
 public:
  // Life bars of ships 0..2 and the charge bar.
  struct GAUGE {
    enum : int { BLUE, RED, GREEN, CHARGE };
  };
  // Groups that infomation_disp shows or hides; INFO_ALL stands for every group.
  struct DISP_MODE {
    enum : int {
      INFO_ALL, INFO_SCORE, INFO_CHARGE, INFO_BUTTON_C, INFO_BUTTON_F, INFO_BUTTON_P, INFO_BUTTON_B,
      INFO_BUTTON_CHARGE, INFO_TIME, INFO_PAUSE, INFO_TELOP, INFO_BOM, INFO_MAX
    };
  };

  // A caption's steps advance by this much per HUD update: captions count updates, not seconds.
  static constexpr float FADE_TIME = 0.1f;
  // Hold of the stage caption, in the same units.
  static constexpr float TELOP_STAGE_HOLD = 22.0f;

  static void init();
  // The HUD's frame step: advances the running caption.
  static void update();
  static void infomation_disp(int mode, bool flg);
  // Whether a group is shown at the moment.
  static bool is_infomation_disp(int mode);
  static void set_gauge(int mode, int num);
  static void update_score(int score);
  static void update_exp(int exp);
  static void update_time(int time);
  static void popup_set_exp_disp(int score);
  // Bombs left, 0..3 (other values are clamped and logged).
  static void update_bom_num(int num);
  static int get_bom_num() { return bom_num; }

  // --- the buttons ---
  // The names the button queries compare, one per touch button.
  static constexpr const char* BUTTON_FORMATION = "button_formation_spr";
  static constexpr const char* BUTTON_COMB = "button_comb_spr";
  static constexpr const char* BUTTON_CHARGE = "button_charge_spr";
  static constexpr const char* BUTTON_BOM = "button_bom_spr";
  static constexpr const char* BUTTON_PAUSE = "button_pause_spr";
  // Finds the button under a pointer released this frame (either of two touches); a press
  // queued with press_button_script wins. Called once a frame before the queries below.
  static void press_button_RayCheck();
  static bool press_button_c();
  static bool press_button_f();
  static bool press_button_b();
  static bool press_button_charge();
  // The pause button; a press also opens the pause menu.
  static bool press_button_p();
  // The control ring's angle in radians; no ring is shown, so 0.
  static float player_getDirection() { return g_angle; }
  // Queues a press of the named button for the next press_button_RayCheck (tests, scripts).
  static void press_button_script(const std::string& name);
  // The name the latest press_button_RayCheck found, empty when none.
  static const std::string& get_press_name() { return press_name; }
  // The tap area of a button group (INFO_BUTTON_C, _F, _P, _B, _CHARGE) in screen pixels from the
  // top left; on the left edge, or the right one when the save data asks for it. Empty for
  // other groups.
  static engine::Rect get_button_rect(int mode);
  // Whether the button of that group is drawn now.
  static bool is_button_visible(int mode);
  // Draws the shown buttons as framed boxes (inside a GUI pass).
  static void draw_buttons();

  // Opens or closes the pause menu directly.
  static void set_pause(bool flg);
  static bool is_pause();
  // Caption kinds and the prompt window's states.
  struct TELOP {
    enum : int { READY, STAGECLEAR, GAMEOVER, TIMEOUT, SUCCEEDED, FAILED, WARNING, CONTINUE, STAGE };
  };
  struct DIALOG {
    enum : int { CLEAR, CONTINUE_CHOICE };
  };
  // Starts a caption; CONTINUE runs the continue prompt.
  static void set_telop(int mode);
  // The pause menu's choice of this frame (read right after update).
  static bool press_menu_resume();
  static bool press_button_restart();
  static bool press_button_title();
  // The continue prompt's answer, true = continue.
  static bool get_continue_result();
  // Starts the stage caption of stage 1..11.
  static void set_telop_stage(int stage);
  // True while a caption shows.
  static bool is_telop();

  static void Reset();

 private:
  static void update_telop_stage();
  // Index 0..4 of a button group in the button tables, -1 for other groups.
  static int button_index(int mode);
  static void set_button_visible(int mode, bool flg);

  inline static std::array<bool, DISP_MODE::INFO_MAX> infoShown = [] {
    std::array<bool, DISP_MODE::INFO_MAX> shown{};
    shown.fill(true);
    return shown;
  }();
  inline static bool pause_menu = false;
  inline static bool telop_active = false;
  inline static float telop_time = 0;
  inline static int telop_step = 0;
  inline static float telop_alpha = 0;

  inline static bool button_disp_flg = true;
  inline static bool button_pos_change_flg = false;
  inline static int pause_delay = 0;
  inline static int bom_num = 0;
  inline static float g_angle = 0;
  inline static std::string press_name;
  inline static std::string scripted_press;
  inline static std::array<bool, 5> buttonShown{true, true, true, true, true};
};

}  // namespace game
