#pragma once
#include "engine/core/Math.h"
#include "game/player/AttackBase.h"

namespace game {

// The ring laser: an arc flying straight up the field and widening as it goes; gone at its
// first hit. Its power grows with the level's tier, its growth with the variant.
class RingLaser : public AttackBase {
 public:
  static constexpr float POWER_BY_TIER[3] = {1.0f, 1.5f, 2.0f};
  static constexpr float GROWTH_BY_VARIANT[2] = {0.5f, 1.0f};

  void InitEachClass() override;
  void UpdateEachClass() override;
  void OnTriggerEnter(engine::Collider& other) override;

  float expantion = 0.1f;  // growth of the scale per frame (the template's, then the level's)
  float velocity = 30.0f;
  float time = 0;  // to the next look for the field's edge
};

}  // namespace game
