#pragma once

namespace game {

// The equipment screen. So far the weapon levels the game-state hub reads and the steps the
// result overlay drives: the screen "slides out" after a fixed number of updates, keeping the
// weapon in use. The list, the level-ups and the return to the title are completed later.
class pame_equipment {
 public:
  // Updates from init until the screen reports that it has slid out.
  static constexpr int EXIT_UPDATES = 30;
  static constexpr int WEAPON_MAX = 9;

  static void init();
  static void update();
  // True once the screen has slid out after the player's choice.
  static bool is_active();
  // True when the player confirmed the return to the title.
  static bool get_return_title();
  // Weapon id 0..8 of the chosen row.
  static int get_weapon();
  // Level 0..5 of weapon id type.
  static int get_weapon_level(int type);
  // The chosen list row, and whether its weapon was levelled up on this visit.
  static int get_weapon_listnumber();
  static bool get_weapon_levelup();
  // Weapon id of list row no (0 outside 0..8).
  static int change_weapon_index(int no);
  // Recomputes the open weapons from the play time and sets their news bits.
  static void check_weapon_open();

  static void Reset();

 private:
  inline static bool equip_menu = false;
  inline static bool return_title_flg = false;
  inline static int update_count = 0;
};

}  // namespace game
