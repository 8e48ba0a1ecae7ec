#pragma once

namespace content {

// The templates the guns load from "SpecialShot/": the shots that fly on their own and the bomb
// (PlayerSubShots), and the weapons that stay on the ship (PlayerShotsAttached).
class PlayerShotsSubWeapons {
 public:
  static void Register();
};

}  // namespace content
