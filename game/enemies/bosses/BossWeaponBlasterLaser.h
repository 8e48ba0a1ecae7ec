#pragma once
#include "engine/core/Ref.h"
#include "game/enemies/bosses/BossWeaponBase.h"

namespace game {

// A particle beam hung on the muzzle: on for laserLimitTime, then told to fade ("MyDestroy"), and
// the timer starts over once it has gone. A beam that is gone early (shot down, bombed, cleaned
// up) sends the mount straight back to waiting. Orders do nothing.
class BossWeaponBlasterLaser : public BossWeaponBase {
 public:
  struct STATE {
    enum : int { WAIT, BEAM_ON, BEAM_FADING };
  };

  void EachAwakeInit() override;
  void UpdateMain() override;
  void OrderAttack() override {}

  engine::Ref<engine::GameObject> blasterLaserObject;
  float laserLimitTime = 2.0f;
  float laserLimitRestTime = 0.0f;
  int state = STATE::WAIT;
};

}  // namespace game
