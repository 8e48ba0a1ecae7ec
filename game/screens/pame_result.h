#pragma once

namespace game {

// The stage result screen. So far only the timing the result overlay waits on: the screen
// "slides out" after a fixed number of updates. The tally, the buttons and the news dialogs are
// completed later.
class pame_result {
 public:
  // Updates from init until the screen reports that it has slid out.
  static constexpr int EXIT_UPDATES = 30;

  // Builds the screen; flg is true for a cleared stage.
  static void init(bool flg);
  static void update();
  // True once the screen has slid out.
  static bool exit_result();

  static bool is_clear() { return game_clear_flg; }

  static void Reset();

 private:
  inline static bool game_clear_flg = false;
  inline static bool exit_flg = false;
  inline static int update_count = 0;
};

}  // namespace game
