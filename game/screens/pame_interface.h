#pragma once

namespace game {

// The in-play HUD. So far only the calls the game-state hub makes; the HUD itself is
// completed later.
class pame_interface {
 public:
  // Life bars of ships 0..2 and the charge bar.
  struct GAUGE {
    enum : int { BLUE, RED, GREEN, CHARGE };
  };
  // Groups that infomation_disp shows or hides.
  struct DISP_MODE {
    enum : int {
      INFO_ALL, INFO_SCORE, INFO_CHARGE, INFO_BUTTON_C, INFO_BUTTON_F, INFO_BUTTON_P, INFO_BUTTON_B,
      INFO_BUTTON_CHARGE, INFO_TIME, INFO_PAUSE, INFO_TELOP, INFO_BOM
    };
  };

  static void init();
  static void update();
  static void infomation_disp(int mode, bool flg);
  static void set_gauge(int mode, int num);
  static void update_score(int score);
  static void update_exp(int exp);
  static void update_time(int time);
  static void popup_set_exp_disp(int score);

  static void Reset();
};

}  // namespace game
