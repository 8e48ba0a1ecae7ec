#pragma once
#include "engine/core/Math.h"
#include "game/player/AttackBase.h"

namespace game {

// The stun shot: flies straight up the field through the enemies, stopping each one it enters
// for `stopTime` seconds. It deals no damage.
class StanShot : public AttackBase {
 public:
  void InitEachClass() override;
  void UpdateEachClass() override;
  void OnTriggerEnter(engine::Collider& other) override;

  float velocity = 24.0f;
  float time = 0;  // to the next look for the field's edge
  float stopTime = 20.0f;
};

}  // namespace game
