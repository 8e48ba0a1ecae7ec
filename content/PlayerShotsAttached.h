#pragma once

namespace content {

// The templates of the sub-weapons that stay on the ship: the laser blaster's particle beam, the
// thunder laser's fan of flickering beams, the rolling hammers and the sub-vulcan turret, with
// the pieces they make (one beam, one hammer, the turret's bullet).
class PlayerShotsAttached {
 public:
  static constexpr const char* kThunderBeam = "SpecialShot/ThunderLaser02";
  static constexpr const char* kHammer = "SpecialShot/RollingHammer02";
  static constexpr const char* kSubValcanBullet = "SpecialShot/SubValcanBullet";
  static constexpr const char* kThunderTexture = "True/Effect/PlayerShotThunder";
  static constexpr const char* kThunderMaterial = "material/PlayerShot/Thunder";

  static void Register();
};

}  // namespace content
