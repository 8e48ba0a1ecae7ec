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

// The equipment screen, before the first stage of a run and between stages: the spendable EXP,
// the scrolling list of the nine sub-weapons (open by play time, levelled with EXP) and, on stage
// 1, the way back to the title. Driven by the equipment scene and by the stage result overlay;
// everything is static and init rebuilds the sprites on "EquipUI" in the current scene.
// "Hidden" always means deactivated, so a hidden button cannot be tapped.
class pame_equipment {
 public:
  struct DIALOG {
    enum : int { NO_ACTIVE = 0, LEVEL_UP = 1, CONF_LEVELUP = 3, CONF_RETURN_TITLE = 4 };
  };
  // Which row of digits set_score fills: the EXP counter, or the price of list row kind - 1.
  struct NUM_KIND {
    enum : int {
      EXP,
      WEAPON_00,
      WEAPON_01,
      WEAPON_02,
      WEAPON_03,
      WEAPON_04,
      WEAPON_05,
      WEAPON_06,
      WEAPON_07,
      WEAPON_08,
      WEAPON_09
    };
  };
  // The digits' colour, as the prefix of their sprite names.
  struct FONT_TYPE {
    enum : int { WHITE, GRAY, YELLOW };
  };

  static constexpr int WEAPON_MAX = 9;
  static constexpr int WEAPON_LEVEL_MAX = 6;
  static constexpr int LEVELUP_EXP_RATE = 100;
  static constexpr int DIGIT_MAX = 7;
  static constexpr float OFFSET_SCREEN_OUT = 1000.0f;
  static constexpr float SCROLL_WINDOW_RECT_HEIGHT = 540.0f;
  // List row -> weapon id; rows open in this order.
  static constexpr std::array<int, WEAPON_MAX> WEAPON_LIST = {5, 8, 2, 6, 3, 7, 4, 0, 1};
  // Minutes of play (all difficulties) at which list row r opens; only rows 0..8 are read.
  static constexpr std::array<int, 10> OPEN_TIME = {0, 30, 60, 90, 120, 150, 180, 210, 240, 999999};

  static constexpr const char* ATLAS_PATH = "material/equipment_atlas";
  static constexpr const char* ATLAS_MATERIAL_EN = "material/equipment_mat_en";
  static constexpr const char* EQUIP_CAMERA = "EquipCamera";
  static constexpr const char* SCROLL_CAMERA = "ScrollCamera";
  static constexpr const char* LIGHT_NAME = "Directional light";

  static void init();
  static void update();
  // True once the screen has slid out after a weapon choice or a confirmed return to the title.
  static bool is_active();
  static void set_active(bool flg);
  // True when the player confirmed the return to the title.
  static bool get_return_title();
  // Weapon id 0..8 of the chosen row.
  static int get_weapon();
  // Level 0..5 of weapon id type, as the save keeps it. Before the screen's first init: the
  // saved level (0 when nothing is saved).
  static int get_weapon_level(int type);
  // The chosen list row, and whether its weapon was levelled up on this visit.
  static int get_weapon_listnumber();
  static bool get_weapon_levelup();
  // Weapon id of list row no (0 outside 0..8).
  static int change_weapon_index(int no);
  // Recomputes the open weapons from the play time and sets their news bits.
  static void check_weapon_open();

  // The price in EXP of the next level of a weapon at that level (1..6; others are clamped).
  static int levelup_price(int level);
  // The scene's "Directional light" in that grey: dimmed while the screen is up.
  static void SetLightGrey(float grey);

  static void Reset();

  // --- state, public for the tests ---
  inline static Pame_Lib pame;
  inline static std::shared_ptr<engine::UIAtlas> m_atlas;
  inline static engine::Ref<engine::GameObject> Panel_Object;
  inline static engine::Ref<engine::GameObject> Scroll_Object;

  inline static bool equip_menu = false;
  inline static bool ready_flg = false;
  inline static bool return_flg = false;
  inline static bool return_title_flg = false;
  inline static bool button_select_flg = false;
  inline static bool exit_flg = false;
  inline static int select_weapon = 0;
  inline static int weapon_no = 0;
  inline static int total_exp = 0;
  inline static int keep_total_exp = 0;
  inline static std::array<int, WEAPON_MAX> weapon_level{};
  inline static std::array<int, WEAPON_MAX> record_weapon_level{};
  inline static std::array<bool, WEAPON_MAX> weapon_levelup_plate{};
  inline static int weapon_open_flg = 0;
  inline static int active_dialog = DIALOG::NO_ACTIVE;
  inline static int select_dialog_type = DIALOG::NO_ACTIVE;
  inline static int dialog_seq = 0;
  inline static int menu_seq = 0;
  inline static float offset_screen_x = OFFSET_SCREEN_OUT;
  inline static int tap_delay = 0;
  inline static engine::Vector3 touch_pos{0, 0, 0};
  inline static engine::Vector3 drag_start_pos{0, 0, 0};
  inline static bool drag_flg = false;
  inline static float drag_pos_y = 0;
  inline static float SCROLL_LIMIT_TOP = -10;
  inline static float SCROLL_LIMIT_BOTTOM = 1100;
  // Not reset by init: the list keeps its place from one visit to the next.
  inline static float scroll_offset_y = 20;
  inline static float scroll_offset_work = 0;
  // Whether init has run in this run of the app (get_weapon_level reads the save until then).
  inline static bool initialised = false;

  using SpriteRef = engine::Ref<engine::GameObject>;
  inline static SpriteRef title_spr;
  inline static SpriteRef button_back_spr;
  inline static std::array<SpriteRef, 2> cursor_spr;
  inline static SpriteRef exp_plate_spr;
  inline static std::array<SpriteRef, DIGIT_MAX> exp_score_spr;
  inline static std::array<SpriteRef, WEAPON_MAX> plane_weapon_spr;
  inline static std::array<SpriteRef, WEAPON_MAX> lvup_weapon_spr;
  inline static std::array<SpriteRef, WEAPON_MAX> level_spr;
  inline static std::array<std::array<SpriteRef, DIGIT_MAX>, WEAPON_MAX> weapon_exp_score;
  // yes, no, OK
  inline static std::array<SpriteRef, 3> button_yesno_spr;
  inline static SpriteRef dialog_bg_spr;
  inline static std::array<SpriteRef, 2> dialog_guide_spr;
  inline static SpriteRef dialog_spr;
  inline static SpriteRef dlg_weapon_name_spr;

 private:
  static void load_data();
  static void load_atlas();
  static void create_layout();
  static void create_list_row(int row);
  static void create_dialog();
  static void hide_dialog();
  static void place_panels(float offset);
  static void find_panels();

  static engine::GameObject* create_sprite(const std::string& name, const std::string& spr_name, engine::Vector2 pos,
                                           int depth);
  static engine::GameObject* create_scroll_sprite(const std::string& name, const std::string& spr_name,
                                                  engine::Vector2 pos, int depth);
  static engine::GameObject* create_sprite_ajust_screen(const std::string& name, const std::string& spr_name,
                                                        int depth);
  static engine::GameObject* pame_sprite(const std::string& name, const std::string& spr_name, engine::Vector2 pos,
                                         int depth, int type);
  static void centering_sprite(engine::GameObject* obj);
  static void aside_left_sprite(engine::GameObject* obj);
  static engine::Vector2 Screen_Touch_Ajust(engine::Vector2 pos, engine::Vector2& scale);
  static engine::GameObject* make_sprite(const std::string& name, const std::string& spr_name, int depth,
                                         engine::GameObject* parent, int layer);
  static engine::Vector2 PictureSize(const std::string& spr_name);
  static float ScreenWidth();

  static void set_score(int kind, int type, int score);
  static void update_score();
  static void check_equip_menu();
  static void drag_scroll(int update);
  static void dialog_wakeup(int kind);
  static int dialog_check_yesno();
  static int dialog_check_ok();
  static void dialog_sequence();
  static void Save();
  static bool weapon_open(int row);
};

}  // namespace game
