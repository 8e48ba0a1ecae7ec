#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIAtlas.h"
#include "game/screens/EquipUiNames.h"
#include "game/screens/Pame_Lib.h"

namespace game {

// The stage result screen, drawn on the equipment UI tree over the frozen stage: it slides in
// from the right, shows the stage with its clear plate (cleared stages only), the score, the
// spendable EXP, the shield bonus and the total, counts the total up, announces each newly opened
// weapon in a dialog, then waits for the next-stage (cleared) or title (lost) button and slides
// out. The result overlay drives it: init once, update each frame until exit_result.
class pame_result {
 public:
  // Slots of button_spr. The first four are plain objects without picture or collider, so only
  // CREDIT, the next-stage / title button, can be tapped.
  struct BUTTON_TYPE {
    enum : int { TWITTER, FACEBOOK, GAMECENTER, TAVRIN_GAMES, CREDIT };
  };
  // The dialog shown; CLEAR = closed.
  struct DIALOG {
    enum : int { CLEAR, TWITTER_SUCCESS, TWITTER_FAILED, FACEBOOK_SUCCESS, FACEBOOK_FAILED };
  };
  // Values of seq.
  struct SEQ {
    enum : int {
      SLIDE_IN = 0,
      COUNT_UP = 1,
      BUTTONS = 2,
      SLIDE_OUT = 3,
      TWITTER_RESULT = 4,
      FACEBOOK_RESULT = 5,
      NEXT_WEAPON = 100,
      WEAPON_DIALOG = 102
    };
  };

  static constexpr float SCREEN_OFFSET_Y = 0;
  static constexpr int DIGIT_MAX = 7;
  static constexpr float OFFSET_SCREEN_OUT = 1000;
  static constexpr int BUTTON_COUNT = BUTTON_TYPE::CREDIT + 1;
  static constexpr int DIALOG_PARTS = 5;

  static constexpr const char* ATLAS_PATH = "material/result_atlas";
  static constexpr const char* ATLAS_MATERIAL_EN = "material/result_mat_en";
  static constexpr const char* CAMERA_NAME = EquipUiNames::kEquipCamera;
  // The in-play HUD's panel, by its whole path: other UI trees have panels of that name too.
  static constexpr const char* HUD_PANEL_PATH = "UI Root (2D)/Camera/Anchor/Panel";
  static constexpr const char* NEXT_BUTTON_NAME = "button_spr4";
  static constexpr const char* BACK_BUTTON_NAME = "message_window[4]";
  static constexpr const char* LIGHT_NAME = "Directional light";

  // Builds the screen; flg is true for a cleared stage.
  static void init(bool flg);
  // One frame of the screen.
  static void update();
  // True once the screen has slid out.
  static bool exit_result();
  static bool is_clear() { return game_clear_flg; }

  // Shield bonus per remaining life point at a difficulty; 0 outside the five.
  static int bonus_per_life(int level);

  // Back to the static-initialisation state (tests).
  static void Reset();

  // --- state (static, as the overlay and tests read it) ---
  using SpriteRef = engine::Ref<engine::GameObject>;
  inline static SpriteRef Panel_Object;
  inline static bool game_clear_flg = false;
  inline static std::shared_ptr<engine::UIAtlas> m_atlas;
  inline static Pame_Lib pame;
  inline static float offset_screen_x = 0;
  inline static int seq = SEQ::SLIDE_IN;
  inline static bool exit_flg = false;
  inline static int delay = 0;
  inline static int val_stage_no = 0, val_score = 0, val_exp = 0, val_bonus = 0, val_total = 0;

  inline static SpriteRef title_spr;
  // Stage plate, clear plate, then the score, EXP, bonus and total plates.
  inline static std::array<SpriteRef, 6> plate_spr;
  // Tens (or the one digit) and units of the stage.
  inline static std::array<SpriteRef, 2> stage_no_spr;
  inline static std::array<SpriteRef, DIGIT_MAX> score_spr, exp_spr, bonus_spr, total_spr;
  inline static std::array<SpriteRef, BUTTON_COUNT> button_spr;
  // Base, two guides, picture, back button.
  inline static std::array<SpriteRef, DIALOG_PARTS> dialog_parts_spr;
  inline static bool dialog_active_flg = false;
  // Weapon news still to announce, by equipment list row (bits 0..8).
  inline static int open_weapon_flg = 0;
  // The highest news bit (0..19) found at the end of the count.
  inline static int open_weapon = 0;
  // The share text chosen at the end of the count, for the sharing buttons.
  inline static int twiiterfacebook_level = 5;
  inline static std::string twiiterfacebook_message = "hoge";
  // A share went out (or runs): its button is dimmed and takes no tap.
  inline static bool twitter_button_off = false;
  inline static bool facebook_button_off = false;

 private:
  // init's steps, in order.
  static void clear_hud_panel();
  static void load_atlas();
  static void read_values();
  static void create_tally();
  static void create_buttons();
  static void create_dialog();
  static void dim_light();

  // update's steps, one per SEQ.
  static void step_slide_in();
  static void step_count_up();
  static void step_next_weapon();
  static void step_weapon_dialog();
  static void step_buttons();
  static void step_slide_out();
  // A tap on the Twitter slot: the chosen share text goes to the Twitter manager, then step 4
  // waits for its answer and shows the success or failure dialog.
  static void press_twitter_button();
  static void step_twitter_result();
  // A tap on the Facebook slot: the share text goes to the Facebook manager's share dialog, then
  // step 5 waits for its answer and shows the success or failure dialog.
  static void press_facebook_button();
  static void step_facebook_result();
  // The two shares' common steps: into the waiting step, and out of it into a dialog.
  static void wait_for_share(int result_step, bool& button_off);
  static void end_share(bool succeeded, int success_dialog, int failed_dialog, bool& button_off);

  // The end of the count: every pending news bit is marked shown, the weapon ones kept for the
  // dialogs; then the share text is chosen.
  static void check_weapon_open_message();
  static void check_twiiterfacebook_message();

  static void dialog_wakeup(int mode);
  static void weapon_dialog_wakeup(int weapon);
  static void show_dialog(const std::string& picture);
  // True when the frame's tap found the dialog's back button; it then closes the dialog.
  static bool check_dialog_back(const std::string& found);
  static void button_colliders(bool flg);
  static void open_catalogue();
  // The Twitter and Facebook buttons dimmed while their share is off.
  static void share_buttons_alpha();

  // The screen's own sprite functions: under "EquipPanel" (the title under the top-left panel),
  // the given point the sprite's top-left corner; or stretched to the screen's width at (0, y).
  static engine::GameObject* create_sprite(const std::string& name, const std::string& spr_name, engine::Vector2 pos,
                                           int depth);
  static engine::GameObject* create_sprite_ajust_screen(const std::string& name, const std::string& spr_name,
                                                        engine::Vector2 pos, int depth);
  static engine::GameObject* make_sprite(const std::string& name, const std::string& spr_name, int depth,
                                         engine::GameObject* parent);
  static void centering_sprite(engine::GameObject* obj);
  static engine::Vector2 PictureSize(const std::string& spr_name);
  // The screen's width in the equipment tree's UI units.
  static float ScreenWidth();
  static void place_panel();
  static void draw_tally(const std::array<SpriteRef, DIGIT_MAX>& digits, int value);
};

}  // namespace game
