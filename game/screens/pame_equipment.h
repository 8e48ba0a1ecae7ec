#pragma once

namespace game {

// The equipment screen. So far only the weapon levels the game-state hub reads; the screen is
// completed later.
class pame_equipment {
 public:
  // Level 0..5 of weapon id type.
  static int get_weapon_level(int type);

  static void Reset();
};

}  // namespace game
