#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIAtlas.h"
#include "game/screens/Pame_Lib.h"

namespace game {

// The records screen: the leaderboard user number and the EXP at the top, then one page per
// difficulty (best loop and stage, high score, share of the event missions cleared, time played,
// runs, enemies destroyed) above the nine weapons with their levels. The previous and next
// buttons turn the pages round the five difficulties, the page slides in, a drag scrolls it, and
// the back button reports the return to the title. It only reads the save. Everything is static;
// init rebuilds the sprites in the current scene, which owns them.
class pame_status {
 public:
  // Which number set_score draws.
  struct SCORE {
    enum : int { EXP, TOTAL_EXP, LEVEL, STAGE, HIGH_SCORE, EVENT, HOURS, TIMES, ENEMYS };
  };

  static constexpr const char* ATLAS_PATH = "material/status_atlas";
  static constexpr const char* CAMERA_NAME = "Camera";
  static constexpr const char* PANEL_NAME = "Panel";
  static constexpr const char* SCROLL_PANEL_NAME = "ScrollPanel";
  static constexpr float SCROLL_WINDOW_RECT_HEIGHT = 440.0f;
  static constexpr int DIGIT_MAX = 7;
  static constexpr int USER_DIGIT_MAX = 6;
  static constexpr int LEVEL_MAX = 5;
  static constexpr int WEAPON_MAX = 9;
  static constexpr int EVENT_MAX = 10;
  // A page turned in from the left starts this many screen widths out; from the right, one.
  static constexpr float PREV_PAGE_START = -1.5f;
  static constexpr float NEXT_PAGE_START = 1.0f;
  // The slide's speed: the offset keeps this much of itself each frame.
  static constexpr float PAGE_SLIDE_KEEP = 0.86f;

  static void init();
  static void update();
  static bool return_title() { return config_return_title; }
  // Loads and draws the page of val_level (the argument is not read).
  static void set_level(int level);
  static void set_score(int type, int score);
  static void set_username();
  // No caller leaves through it.
  static bool exit_result() { return false; }

  // The stored leaderboard user number: decimal digits only (the text comes from the service),
  // anything else 0; too large for the six places shows 999999.
  static int parse_user_number(const std::optional<std::string>& text);
  // The object names of the page buttons: "page_button_spr0" (previous), "page_button_spr1".
  static std::string page_button_name(int index);

  // Back to the static-initialisation state (tests).
  static void Reset();

  // --- state (static, as the scene driver and tests read it) ---
  inline static float SCROLL_LIMIT_TOP = 0.0f;
  inline static float SCROLL_LIMIT_BOTTOM = 580.0f;
  inline static float SCREEN_SCALE = 1.0f;
  inline static Pame_Lib pame;
  inline static std::shared_ptr<engine::UIAtlas> m_atlas;

  inline static int val_level = 0;
  inline static int val_exp = 0, val_total_exp = 0;
  inline static int val_stage_loop = 0, val_stage_num = 0;
  inline static int val_high_score = 0;
  inline static int val_event = 0;
  inline static int val_time_hour = 0, val_time_min = 0;
  inline static int val_times = 0;
  inline static int val_enemys = 0;

  inline static bool config_return_title = false;
  inline static bool page_update_flg = false;
  inline static bool page_change_flg = false;
  inline static bool drag_flg = false;
  inline static bool flick_flg = false;
  inline static float drag_pos_y = 0.0f;
  inline static float drag_start_pos = 0.0f;
  inline static float scroll_offset_y = 0.0f;
  inline static float scroll_offset_x = 0.0f;
  inline static engine::Vector3 touch_pos{0, 0, 0};

  using SpriteRef = engine::Ref<engine::GameObject>;
  inline static SpriteRef title_spr, back_button_spr, username_spr, level_spr;
  inline static std::array<SpriteRef, USER_DIGIT_MAX> username_num_spr;
  inline static std::array<SpriteRef, 10> plate_spr;
  inline static std::array<SpriteRef, DIGIT_MAX> exp_spr, total_exp_spr, high_score_spr;
  inline static std::array<SpriteRef, 6> stage_spr;
  inline static std::array<SpriteRef, 4> event_ratio_spr, times_spr;
  inline static std::array<SpriteRef, 8> hours_spr, enemys_spr;
  inline static std::array<std::array<SpriteRef, 2>, WEAPON_MAX> weapons_spr;
  inline static std::array<SpriteRef, 2> page_button_spr;

 private:
  // The screen's own sprite functions: under "Panel" on "GUI", or under "ScrollPanel" on
  // "SCROLL_GUI"; the given point is the sprite's top-left corner.
  static engine::GameObject* create_sprite(const std::string& name, const std::string& spr_name, engine::Vector2 pos);
  static engine::GameObject* create_scroll_sprite(const std::string& name, const std::string& spr_name,
                                                  engine::Vector2 pos);
  static engine::GameObject* pame_sprite(const std::string& name, const std::string& spr_name, engine::Vector2 pos,
                                         int type);
  static void create_layout();
  static void create_page();
  static void create_weapon_rows();

  static void drag_scroll(int update);
  static void turn_page(int step);
  // The ScrollPanel at (x, scroll_offset_y), and with `clip` its window held still over the
  // moving contents.
  static void place_page(float x, bool clip);

  inline static SpriteRef scroll_panel;
};

}  // namespace game
