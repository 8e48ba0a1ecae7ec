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

// The settings screen: the difficulty, the virtual pad, the sound level and the HUD buttons'
// display and side, in a list that scrolls under the finger. The difficulty, the pad and the
// volume take effect as they are chosen; the back button writes everything to the save and, ten
// frames later, reports the return to the title. Everything is static; init rebuilds the sprites
// in the current scene, which owns them.
class pame_config {
 public:
  // The on/off pairs, in the order a release is compared with them.
  struct SWITCH {
    enum : int { PAD_ON, PAD_OFF, DISPLAY_ON, DISPLAY_OFF, RIGHT, LEFT, MAX };
  };

  static constexpr const char* ATLAS_PATH = "material/config_atlas";
  static constexpr const char* CAMERA_NAME = "Camera";
  static constexpr const char* SCROLL_CAMERA_NAME = "ScrollCamera";
  static constexpr const char* SCROLL_PANEL_NAME = "ScrollPanel";
  static constexpr const char* BACK_BUTTON_NAME = "back_button_spr";
  static constexpr int DIFFICULTY_MAX = 5;
  static constexpr int SOUND_MARK_MAX = 10;
  static constexpr int LABEL_MAX = 6;
  // Frames between the back tap (which saves) and the reported return.
  static constexpr int RETURN_DELAY = 10;
  // More than this many pixels between two frames makes a touch a drag, not a tap.
  static constexpr float TAP_MOVE_LIMIT = 20.0f;

  static void init();
  static void update();
  static bool return_title() { return config_return_title; }

  // The tap names: "button_difficulty_spr0".., "sound_tap[0]" (down) and "[1]" (up), and the
  // on/off pairs by SWITCH ("v_control_setting0", "display_setting1", ...).
  static std::string difficulty_button_name(int level);
  static std::string sound_tap_name(int index);
  static std::string switch_name(int which);

  // Back to the static-initialisation state (tests).
  static void Reset();

  // --- state (static, as the scene driver and tests read it) ---
  inline static float SCREEN_SCALE = 1.0f;
  inline static float SCROLL_WINDOW_RECT_HEIGHT = 620.0f;
  inline static float SCROLL_LIMIT_TOP = -10.0f;
  inline static float SCROLL_LIMIT_BOTTOM = 200.0f;
  inline static float TOUCH_OFFSET_POS = 180.0f;
  inline static float scroll_offset_y = 0.0f;
  inline static bool drag_flg = false;
  inline static float drag_pos_y = 0.0f;
  inline static bool button_select_flg = false;
  inline static engine::Vector2 touch_pos{0, 0};

  inline static int difficulty = 0;
  inline static int sound_volume = 0;
  inline static bool flg_v_control = false;
  inline static bool flg_button_display = false;
  inline static bool flg_button_position = false;

  inline static bool config_return_title = false;
  inline static bool config_return_check_flg = false;
  inline static int config_return_check_delay = 0;

  inline static std::shared_ptr<engine::UIAtlas> m_atlas;
  inline static Pame_Lib pame;

  using SpriteRef = engine::Ref<engine::GameObject>;
  inline static SpriteRef title_spr, button_back;
  inline static std::array<SpriteRef, 2> cursor_spr;
  inline static std::array<SpriteRef, LABEL_MAX> plate_spr;
  inline static std::array<SpriteRef, DIFFICULTY_MAX> button_difficulty;
  inline static SpriteRef sound_setting;
  inline static std::array<SpriteRef, 2> sound_tap;
  inline static std::array<SpriteRef, SOUND_MARK_MAX> sound_level_gauge;
  inline static std::array<SpriteRef, 2> v_control_setting, display_setting, position_setting;

  // Converts a layout point and box size to screen terms by SCREEN_SCALE, TOUCH_OFFSET_POS and
  // the scroll.
  static void Screen_Touch_Ajust(engine::Vector2& pos, engine::Vector2& scale);

 private:
  // The list's sprites: under "ScrollPanel" on "SCROLL_GUI", the given point the sprite's top-left
  // corner. The fixed ones go through the toolkit, measured from their anchor.
  static engine::GameObject* create_scroll_sprite(const std::string& name, const std::string& spr_name,
                                                  engine::Vector2 pos);
  static engine::GameObject* pame_sprite(const std::string& name, const std::string& spr_name, engine::Vector2 pos,
                                         int type);

  static void create_layout();
  static void create_list();
  // Reads the settings from the save into the fields.
  static void load_config();

  // Each control: a choice in this frame's touch, and its redraw when it changed (or on reset).
  static void check_other_setting(bool reset);
  static void check_difficulty(bool reset);
  static void check_sound_volume(bool reset);
  static void drag_scroll(bool place_only);
  static void check_back_button();
  static void redraw_switches();
  static void redraw_difficulty();
  static void redraw_sound(bool audible);

  inline static SpriteRef scroll_panel;
  // The name the hit test on "Camera" found when the current touch went down.
  inline static std::string touch_down_name;
  // The name the hit test on "ScrollCamera" found in this frame's press; empty otherwise.
  inline static std::string press_name;
};

}  // namespace game
