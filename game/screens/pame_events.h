#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIAtlas.h"
#include "game/events/EventTable.h"
#include "game/screens/Pame_Lib.h"

namespace game {

// The event select screen: the ten event missions in a list that scrolls by drag, each a name
// plate and five trophies, one per difficulty (won, empty or closed), the descriptive window of
// an event, and the way back to the title. It also owns the event words (a clear bit per
// difficulty and the open bit, one word per event) and the rules by which events open.
// Everything is static; init rebuilds the sprites in the current scene, which owns them.
// "Hidden" means deactivated, so a hidden button cannot be tapped.
class pame_events {
 public:
  static constexpr int EVENT_NUM = EventTable::EVENT_NUM;
  static constexpr int LEVEL_NUM = EventTable::LEVEL_NUM;
  static constexpr int WINDOW_PARTS_NUM = 7;
  static constexpr int WINDOW_PICTURE_NUM = 4;

  static constexpr int EVENT_LIST_VERYEASY_CLEAR_BIT = EventTable::ClearBit(0);
  static constexpr int EVENT_LIST_EASY_CLEAR_BIT = EventTable::ClearBit(1);
  static constexpr int EVENT_LIST_NORMAL_CLEAR_BIT = EventTable::ClearBit(2);
  static constexpr int EVENT_LIST_HARD_CLEAR_BIT = EventTable::ClearBit(3);
  static constexpr int EVENT_LIST_VERYHARD_CLEAR_BIT = EventTable::ClearBit(4);
  static constexpr int EVENT_LIST_OPEN_BIT = EventTable::OPEN_BIT;

  // Masks of the open-weapon word (bit n: weapon id n).
  static constexpr int WEAPON_KIND_BOOMERANG = 8;
  static constexpr int WEAPON_KIND_WAVE = 16;
  static constexpr int WEAPON_KIND_COMPLETE = 511;

  static constexpr float SCROLL_WINDOW_RECT_HEIGHT = 600.0f;
  static constexpr float SCROLL_LIMIT_TOP = -10.0f;
  static constexpr float SCROLL_LIMIT_BOTTOM = 1100.0f;
  // A touch that moves further than this from where it began is a drag, not a tap.
  static constexpr float TAP_MOVE_LIMIT = 20.0f;
  // Frames after a list hit during which a new touch is no tap.
  static constexpr int TAP_DELAY = 10;

  static constexpr const char* ATLAS_PATH = "material/event_atlas";
  static constexpr const char* ATLAS_MATERIAL_EN = "material/Event_mat_en";
  static constexpr const char* CAMERA_NAME = "Camera";
  static constexpr const char* SCROLL_CAMERA_NAME = "ScrollCamera";
  static constexpr const char* PANEL_NAME = "Panel";
  static constexpr const char* SCROLL_PANEL_NAME = "ScrollPanel";

  static void init();
  static void update();
  // The back button was pressed.
  static bool return_title() { return events_return_title; }
  // A trophy of an open event was chosen.
  static bool select_event() { return select_event_flg; }
  // The chosen event's menu index 0..9, and its level 0..4.
  static int get_event_no() { return event_no; }
  static int get_level() { return level_no; }

  // Rebuilds the event words from the save with the events whose rules now hold opened, and
  // hands the news bits of the open events to the title, in one save.
  static void check_event_open();
  // The word of event 0..9. Before init has run in this run of the app, the saved word.
  static int get_data(int id);
  // Records the clear of the chosen event at the chosen level and saves.
  static void set_clear_bit();

  // Whether the rule of event 0..9 holds for the save as it is.
  static bool event_rule_holds(int event, int weaponFlags);
  // "plate_event_name3", "button_trophy_31": the tap names.
  static std::string plate_name(int event);
  static std::string trophy_name(int event, int level);

  // Back to the static-initialisation state (tests).
  static void Reset();

  // --- state (static, as the scene driver and tests read it) ---
  using SpriteRef = engine::Ref<engine::GameObject>;
  inline static Pame_Lib pame;
  inline static std::shared_ptr<engine::UIAtlas> m_atlas;
  inline static std::array<int, EVENT_NUM> event_list{};
  // Whether event_list holds this run's words.
  inline static bool event_list_made = false;
  inline static int event_no = 0;
  inline static int level_no = 0;
  inline static bool select_event_flg = false;
  inline static bool events_return_title = false;
  inline static bool descriptive_flg = false;
  inline static bool message_window_flg = false;
  inline static bool event_start_flg = false;
  inline static bool button_select_flg = false;
  inline static int delay = 0;
  inline static engine::Vector3 touch_pos{0, 0, 0};
  inline static bool drag_flg = false;
  inline static float drag_pos_y = 0;
  inline static float drag_start_pos = 0;
  inline static float scroll_offset_y = SCROLL_LIMIT_TOP;

  inline static SpriteRef title_spr, back_button_spr;
  inline static std::array<SpriteRef, 2> cursor_button_spr;
  // Per event: the name plate, the title.
  inline static std::array<std::array<SpriteRef, 2>, EVENT_NUM> plate_event_name;
  inline static std::array<std::array<SpriteRef, LEVEL_NUM>, EVENT_NUM> button_trophy;
  inline static std::array<SpriteRef, WINDOW_PARTS_NUM> message_window;
  inline static std::array<SpriteRef, WINDOW_PICTURE_NUM> message_window_parts;

 private:
  static void load_atlas();
  static void create_layout();
  static void create_list_row(int event);
  static void create_message_window();
  static void set_param();

  static void check_touch_button();
  static void drag_scroll(int update);
  static void place_scroll_panel();
  static void wakeup_descriptive_window();
  static bool check_descriptive_button();
  static void wakeup_start_window();
  static int check_start_window_button();
  static void close_message_window();
  static void switch_list_colliders(bool flg);
  static bool is_open(int event);

  // The sprite makers: a sprite of m_atlas on a new object named by its hit key, its size its
  // scale, its top-left corner at pos.
  static engine::GameObject* create_sprite(const std::string& name, const std::string& spr_name, engine::Vector2 pos,
                                           int depth);
  static engine::GameObject* create_scroll_sprite(const std::string& name, const std::string& spr_name,
                                                  engine::Vector2 pos, int depth);
  // Under "Panel", as wide as the screen, its top edge at top.
  static engine::GameObject* create_sprite_ajust_screen(const std::string& name, const std::string& spr_name, float top,
                                                        int depth);
  static engine::GameObject* place_top_left(engine::GameObject* obj, engine::Vector2 pos);
  static engine::GameObject* make_sprite(const std::string& name, const std::string& spr_name, int depth,
                                         const char* parent, const char* layer);
  static engine::GameObject* pame_sprite(const std::string& name, const std::string& spr_name, engine::Vector2 pos,
                                         int type);
  static void centering_sprite(engine::GameObject* obj);
  static void aside_left_sprite(engine::GameObject* obj);
  static engine::Vector2 Screen_Touch_Ajust(engine::Vector2 pos);
  static engine::Vector2 Screen_Touch_Ajust_Button(engine::Vector2 pos, engine::Vector2& scale);
  static void place_centre(const SpriteRef& obj, engine::Vector2 centre);
  static float ScreenWidth();
};

}  // namespace game
