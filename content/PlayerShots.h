#pragma once

namespace game {
class PlayerGun;
}

namespace content {

// The player's main and charge shots as templates: bullets, hit effects and charging effects,
// procedural meshes in bright cool colours drawn additively. The sub-weapon templates the guns
// load from "SpecialShot/..." are registered here too.
class PlayerShots {
 public:
  static constexpr const char* kValcan = "Prefab/PlayerShot/Valcan";
  // The robots' main-shot bullets, one per pattern 0..2.
  static constexpr const char* kRoboValcan[3] = {"Prefab/PlayerShot/RoboValcan00", "Prefab/PlayerShot/RoboValcan01",
                                                 "Prefab/PlayerShot/RoboValcan02"};
  static constexpr const char* kChargeShot = "Prefab/PlayerShot/ChargeShot";
  static constexpr const char* kChargeRoboShot01 = "Prefab/PlayerShot/ChargeRoboShot01";
  static constexpr const char* kChargeRoboShot02 = "Prefab/PlayerShot/ChargeRoboShot02";
  static constexpr const char* kChargeRoboShot03 = "Prefab/PlayerShot/ChargeRoboShot03";
  static constexpr const char* kChargeEffect = "Prefab/PlayerShot/ChargeEffect";
  static constexpr const char* kChargeRoboEffect = "Prefab/PlayerShot/ChargeRoboEffect";
  static constexpr const char* kHitEffect = "Prefab/PlayerShot/HitEffect";
  static constexpr const char* kChargeHitEffect = "Prefab/PlayerShot/ChargeHitEffect";
  static constexpr const char* kMissileTrail = "Prefab/PlayerShot/MissileTrail";

  // Every template above, the bullets' meshes and materials, and the sub-weapon stand-ins.
  static void Register();

  // Fills a gun's templates for the object it sits on: child 0..2 a ship, 3..5 robot 1..3 (the
  // charge shot follows the robot). The player's content calls it after adding the gun.
  static void ArmGun(game::PlayerGun& gun, int child);
};

}  // namespace content
