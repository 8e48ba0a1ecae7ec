#pragma once

namespace content {

// The templates the guns load from "SpecialShot/": the nine sub-weapons and the bomb. Each
// carries its shot class only, until the sub-weapons get their own look and behaviour.
class PlayerShotsSubWeapons {
 public:
  static constexpr const char* kBomb = "SpecialShot/Bomb";

  static void Register();
};

}  // namespace content
