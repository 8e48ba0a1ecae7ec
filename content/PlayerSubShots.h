#pragma once

namespace content {

// The templates of the free-flying sub-weapon shots the guns load from "SpecialShot/" (the
// spread shot and its burst, the ring laser, the boomerang, the wave laser, the stun shot, the
// beam mine), the robot's bomb and its blast "Prefab/bombEffect".
class PlayerSubShots {
 public:
  static constexpr const char* kSpreadBurst = "Prefab/PlayerShot/SpreadBurst";
  static constexpr const char* kStunHitEffect = "Prefab/PlayerShot/StunHitEffect";
  static constexpr const char* kBombEffect = "Prefab/bombEffect";

  static void Register();
};

}  // namespace content
