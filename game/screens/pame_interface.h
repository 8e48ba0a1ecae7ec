#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIAtlas.h"
#include "game/screens/Pame_Lib.h"

namespace game {

// The in-play HUD over a stage or an event mission: score and EXP counters, the three life bars
// and the charge bar, bomb icons, the timer, the five touch buttons on the left or right edge, the
// EXP popup, and on the same state the captions, the pause menu and the continue prompt.
// Everything is static; init rebuilds the sprites in the current scene, which owns them.
// "Hidden" always means deactivated, so a hidden button cannot be tapped.
class pame_interface {
 public:
  // Life bars of ships 0..2 (by ship number) and the charge bar.
  struct GAUGE {
    enum : int { BLUE, RED, GREEN, CHARGE };
  };
  // Groups that infomation_disp shows or hides.
  struct DISP_MODE {
    enum : int {
      INFO_ALL,
      INFO_SCORE,
      INFO_CHARGE,
      INFO_BUTTON_C,
      INFO_BUTTON_F,
      INFO_BUTTON_P,
      INFO_BUTTON_B,
      INFO_BUTTON_CHARGE,
      INFO_TIME,
      INFO_PAUSE,
      INFO_TELOP,
      INFO_BOM,
      INFO_MAX
    };
  };
  // Caption kinds; CONTINUE shows no picture and runs the continue prompt.
  struct TELOP {
    enum : int { READY, STAGECLEAR, GAMEOVER, TIMEOUT, SUCCEEDED, FAILED, WARNING, CONTINUE, STAGE };
  };
  // The prompt window's states.
  struct DIALOG {
    enum : int { CLEAR, CONTINUE_CHOICE };
  };
  // A caption's steps in telop_step: fade-in (WARNING: the letters slide in), hold, fade-out
  // (WARNING: the letters leave).
  struct TELOP_STEP {
    enum : int { FADE_IN, HOLD, FADE_OUT };
  };
  // The continue prompt's steps in prompt_sequence: open the window, then wait for the answer.
  struct PROMPT_STEP {
    enum : int { OPEN, ANSWER };
  };
  // The pause menu's choice of a frame in press_menu, one per menu button from resume.
  struct PAUSE_MENU {
    enum : int { NONE, RESUME, RESTART, TITLE };
  };

  // A caption's steps advance by this much per HUD update: captions count updates, not seconds.
  static constexpr float FADE_TIME = 0.1f;

  // The names the button queries compare, one per touch button.
  static constexpr const char* BUTTON_FORMATION = "button_formation_spr";
  static constexpr const char* BUTTON_COMB = "button_comb_spr";
  static constexpr const char* BUTTON_CHARGE = "button_charge_spr";
  static constexpr const char* BUTTON_BOM = "button_bom_spr";
  static constexpr const char* BUTTON_PAUSE = "button_pause_spr";
  static constexpr const char* CAMERA_NAME = "Camera";
  static constexpr const char* ATLAS_PATH = "material/gameinfo_atlas";
  static constexpr const char* ATLAS_MATERIAL_EN = "material/gameinfo_mat_en";

  // --- the HUD ---
  static void init();
  // The frame step: pointer, pause menu or blink counter, pause group, popup, caption, ring.
  static void update();
  static void infomation_disp(int mode, bool flg);
  // Whether the group was last switched on (a button group whatever the display setting says).
  static bool is_infomation_disp(int mode);
  static void set_gauge(int mode, int num);
  static void update_score(int score);
  static void update_exp(int exp);
  // A time in whole seconds, drawn as minutes and seconds (at most 99'59).
  static void update_time(int time);
  // A number 0..9999 in the timer's places, as it is.
  static void update_fps(int time);
  // Bombs left, 0..3 (other values are clamped and logged).
  static void update_bom_num(int num);
  static int get_bom_num() { return bom_num; }
  static void popup_set_exp_disp(int score);
  static void popup_update_exp_disp();
  static void popup_update_exp_disp_off();

  // --- the buttons ---
  // Finds the button under a pointer released this frame (either of two touches); a press
  // queued with press_button_script wins. Called once a frame before the queries below.
  static void press_button_RayCheck();
  static bool press_button_c();
  static bool press_button_f();
  static bool press_button_b();
  static bool press_button_charge();
  // The pause button; a press also opens the pause menu.
  static bool press_button_p();
  // Queues a press of the named button for the next press_button_RayCheck (tests, scripts).
  static void press_button_script(const std::string& name);
  // The control ring's angle in radians; no ring is shown, so 0.
  static float player_getDirection() { return g_angle; }
  // A tap released this frame, relative to the screen centre; false when there is none.
  static bool press_button(engine::Vector2& mouse_pos);
  // A tapped component's handler: closes the pause menu.
  static void OnClick();

  // --- captions, pause menu and continue prompt ---
  static void set_telop(int mode);
  // The stage caption of stage 1..11.
  static void set_telop_stage(int stage);
  static bool is_telop();
  static void set_pause(bool flg);
  static bool is_pause();
  // The pause menu's choice of this frame, read right after update. Resume also closes the menu.
  static bool press_menu_resume();
  static bool press_button_restart();
  static bool press_button_title();
  // The continue prompt's answer, true = continue.
  static bool get_continue_result();
  static void dialog_wakeup(int mode);
  // One step of the prompt; true once the player has answered.
  static bool check_continue_sequence();
  // True in the frame the primary pointer is released over obj.
  static bool check_touch_button(const engine::GameObject* obj);

  // Converts a layout point and box size to screen terms (pos in, pos out; scale halved).
  static void Screen_Touch_Ajust(engine::Vector2& pos, engine::Vector2& scale);
  static void Screen_Touch_Ajust_button(engine::Vector2& pos, engine::Vector2& scale);

  // Back to the static-initialisation state (tests).
  static void Reset();

  // --- state (static, as the stage flow and tests read it) ---
  inline static float SCREEN_SCALE = 1.3f;
  inline static float TOUCH_OFFSET_POS = -260.0f;
  inline static std::shared_ptr<engine::UIAtlas> m_atlas;
  inline static Pame_Lib pame;
  inline static int cnt = 0;
  inline static bool button_disp_flg = true;
  inline static bool button_pos_change_flg = false;
  inline static float exp_disp_alpha = 0;
  inline static engine::Vector2 touch_pos{0, 0};
  inline static float g_angle = 0;

  inline static bool pause_menu = false;
  inline static int press_menu = PAUSE_MENU::NONE;
  inline static int pause_delay = 0;
  inline static bool telop_active = false;
  inline static int telop_mode = TELOP::READY;
  // 32-bit on purpose: the step counts (6, 41, 220, 300 advances) come from float sums.
  inline static float telop_time = 0;
  inline static int telop_step = TELOP_STEP::FADE_IN;
  inline static float telop_alpha = 0;
  inline static std::array<float, 7> telop_warning_x{};
  inline static int prompt_sequence = PROMPT_STEP::OPEN;
  inline static bool continue_result = false;

  using SpriteRef = engine::Ref<engine::GameObject>;
  inline static std::array<SpriteRef, 7> score_spr;
  inline static std::array<SpriteRef, 7> exp_spr;
  inline static SpriteRef plate_score_spr, base_top_spr, base_bottom_spr;
  inline static SpriteRef button_formation_spr, button_comb_spr, button_charge_spr, button_bom_spr, button_pause_spr;
  inline static SpriteRef plane_shied_spr, plate_charge_spr;
  inline static SpriteRef gauge_b_spr, gauge_r_spr, gauge_g_spr, gauge_c_spr;
  inline static std::array<SpriteRef, 3> icon_bom;
  inline static SpriteRef time_base_spr, time_apostrophe_spr;
  inline static std::array<SpriteRef, 4> time_score;
  // Plus sign, amount.
  inline static std::array<SpriteRef, 2> exp_score_spr;
  // Resume, restart, title.
  inline static std::array<SpriteRef, 3> pause_plane_spr;
  inline static SpriteRef telop_spr;
  // Plate, tens, units.
  inline static std::array<SpriteRef, 3> stage_spr;
  inline static SpriteRef stage_colony_spr;
  inline static std::array<SpriteRef, 7> telop_warning_spr;
  // Base, two guides, message plate, yes, no, prompt caption.
  inline static SpriteRef message_window_base, message_window_guide0, message_window_guide1;
  inline static SpriteRef message_window0, message_window4, message_window5, message_window9;
  // No HUD creates the ring; the references stay empty.
  inline static SpriteRef ControlRing_spr, ControlRing_Cursor_spr;

 private:
  // The HUD's own sprite functions, all under "Panel" (see the .cpp for the positions).
  static engine::GameObject* create_sprite(const std::string& name, const std::string& spr_name, engine::Vector2 pos,
                                           int depth);
  static engine::GameObject* create_button(const std::string& name, const std::string& spr_name, engine::Vector2 pos,
                                           int depth);
  static engine::GameObject* create_sprite_screen_ajust(const std::string& name, const std::string& spr_name,
                                                        engine::Vector2 pos, int depth);
  static engine::GameObject* create_sprite_gauge(const std::string& name, const std::string& spr_name,
                                                 engine::Vector2 pos, int depth);
  static engine::GameObject* make_sprite(const std::string& name, const std::string& spr_name, int depth);
  static engine::GameObject* pame_sprite(const std::string& name, const std::string& spr_name, engine::Vector2 pos,
                                         int depth, int type);
  static void centering_sprite(engine::GameObject* obj);
  static void reduction_sprite(engine::GameObject* obj, float ratio);
  static engine::Vector2 PictureSize(const std::string& spr_name);
  // The screen's width in UI units.
  static float ScreenWidth();

  // init's steps, in order (the sprite layout is made between the atlas and the start groups).
  static void start_toolkit();
  static void read_button_config();
  // The HUD's own copy of the atlas; away from Japanese, with the English words.
  static void load_atlas();
  // Makes every sprite of the layout table (HudLayout) and keeps each in its reference.
  static void create_layout_sprites();
  static void show_start_groups();
  // The captions, pause menu, prompt, bombs and button presses as a new stage starts them.
  static void reset_hud_state();
  static void update_telop();
  static void update_telop_stage();
  static void update_telop_warning();
  // WARNING's steps, one per TELOP_STEP.
  static void warning_letters_in(float dt);
  static void warning_hold(float dt);
  static void warning_letters_out(float dt);
  // The continue prompt's steps, one per PROMPT_STEP; check_continue_answer is true once answered.
  static void open_continue_prompt();
  static bool check_continue_answer();
  static void check_pause_menu();
  static void update_control_ring();
  static void show_button(const SpriteRef& button, bool flg);

  inline static std::array<bool, DISP_MODE::INFO_MAX> group_on = [] {
    std::array<bool, DISP_MODE::INFO_MAX> on{};
    on.fill(true);
    return on;
  }();
  inline static int bom_num = 0;
  inline static std::string press_name;
  inline static std::string scripted_press;
};

}  // namespace game
