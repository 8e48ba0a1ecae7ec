#pragma once
#include "engine/core/Ref.h"
#include "game/enemies/bosses/BossWeaponBase.h"

namespace game {

// A laser beam along the mount's forward, hung on the muzzle; one beam at a time on its own timer,
// which runs at full rate even while enemy attacks are held.
class BossWeaponLaser : public BossWeaponBase {
 public:
  void EachAwakeInit() override;
  void UpdateMain() override;
  // A new beam even while one exists; the old one is forgotten, not removed.
  void OrderAttack() override;
  bool IsAttack() override;
  void SetLaserTime(float time) override;

  engine::Ref<engine::GameObject> createLaserObject;
  float laserDeathTime = 0.0f;  // 0 keeps the beam's own life
};

}  // namespace game
