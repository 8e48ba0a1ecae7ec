#pragma once

namespace game {

// The sub-weapon level as the shots read it: 0..5 from the hub, in pairs. The tier (level / 2)
// makes a shot bigger or stronger, the variant (level mod 2) picks one of two forms.
class SubWeaponLevel {
 public:
  static constexpr int MAX = 5;

  // The hub's level, kept inside 0..5 so a table lookup never leaves its table.
  static int Read();
  static int Tier(int level) { return level / 2; }
  static int Variant(int level) { return level % 2; }
};

}  // namespace game
