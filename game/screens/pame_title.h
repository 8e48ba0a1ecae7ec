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

// The title screen: the title picture, the studio plate and nine menu buttons (the first a
// blinking tap-to-start), and before the menu takes taps, the news waiting in the save (weapons,
// extra stages and events that opened) in windows one after another. Everything is static; init
// rebuilds the sprites in the current scene, which owns them. "Hidden" means deactivated.
class pame_title {
 public:
  // The menu entries, in button order.
  struct MENU {
    enum : int { START, STATUS, CONFIG, EVENT, TUTORIAL, RANKING, CATALOGUE, CREDIT, PRIVACY_POLICY, MAX };
  };
  // The news window's steps in message_seq.
  struct MESSAGE_SEQ {
    enum : int { OPEN, SHOWN, CLOSING };
  };
  // The news window's parts: base, two guides, the message picture, the back button.
  struct WINDOW_PART {
    enum : int { BASE, GUIDE_BOTTOM, GUIDE_TOP, MESSAGE, BACK, MAX };
  };

  static constexpr const char* ATLAS_PATH = "material/title_atlas";
  static constexpr const char* CAMERA_NAME = "Camera";
  static constexpr const char* PANEL_NAME = "Panel";
  // Frames without input after a news window closes.
  static constexpr int WINDOW_CLOSE_DELAY = 30;
  // News bits 0..19 are announced; higher ones are dropped.
  static constexpr int NEWS_BIT_COUNT = 20;
  // The tap-to-start button's blink: a triangle of opacity over 61 updates.
  static constexpr int BLINK_HALF = 30;

  static void init();
  static void update();
  // A menu entry was chosen, and which (MENU).
  static bool exit_result() { return exit_flg; }
  static int title_select() { return select_button; }
  // Forgets the choice, so the menu can be used again.
  static void reset_result();

  // The message picture number of a news bit 0..19: a weapon bit shows its list entry's weapon.
  static int message_picture(int bit);
  // "button[i]", "message_window[i]": the tap names.
  static std::string button_name(int index);
  static std::string window_part_name(int index);

  // Back to the static-initialisation state (tests).
  static void Reset();

  // --- state (static, as the scene driver and tests read it) ---
  inline static float SCREEN_SCALE = 1.3f;
  inline static float TOUCH_OFFSET_POS = 30.0f;
  inline static std::shared_ptr<engine::UIAtlas> m_atlas;
  inline static Pame_Lib pame;

  using SpriteRef = engine::Ref<engine::GameObject>;
  inline static SpriteRef title_spr, corp_spr;
  inline static std::array<SpriteRef, MENU::MAX> button;
  inline static std::array<SpriteRef, WINDOW_PART::MAX> message_window;

  inline static bool exit_flg = false;
  inline static int select_button = 0;
  inline static int brink_timer = 0;
  inline static int delay = 0;
  inline static int open_event_flg = 0;
  inline static int open_event_cnt = 0;
  inline static int message_seq = MESSAGE_SEQ::OPEN;
  inline static bool wakeup_window_flg = false;
  inline static int message_no = 0;

  // Converts a layout point and box size to screen terms by SCREEN_SCALE and TOUCH_OFFSET_POS.
  static void Screen_Touch_Ajust(engine::Vector2& pos, engine::Vector2& scale);

 private:
  // The title's own sprite functions, under "Panel": the given point is the sprite's top-left
  // corner; the stretched one spans the screen's width.
  static engine::GameObject* create_sprite(const std::string& name, const std::string& spr_name, engine::Vector2 pos,
                                           int depth);
  static engine::GameObject* create_sprite_screen_ajust(const std::string& name, const std::string& spr_name,
                                                        engine::Vector2 pos, int depth);
  static void centering_sprite(engine::GameObject* obj);

  // init's steps, in order.
  static void create_menu();
  static void create_message_window();
  // Sets the news bits of what opened since the last visit.
  static void produce_news();
  // Moves the pending news into open_event_flg and marks it shown in the save.
  static void collect_news();

  static void blink();
  static void menu_check();
  // One step of the news windows (MESSAGE_SEQ).
  static void message_window_seq();
  static void message_window_wakeup(int no);
  static void message_window_check();
  static void show_window(bool flg);
  // In a frame the primary button goes down, the name of the sprite under it; else empty.
  static std::string pressed_name();
};

}  // namespace game
