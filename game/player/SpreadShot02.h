#pragma once
#include "engine/core/Math.h"
#include "game/player/AttackBase.h"

namespace game {

// The spread shot's burst: a cloud that grows with the level, hurts what it covers every third
// frame for 2 or 3 s, then shrinks away.
class SpreadShot02 : public AttackBase {
 public:
  void InitEachClass() override;
  // Lifted above the play plane, whatever height it was made at.
  void StartEachClass() override;
  void UpdateEachClass() override;
  void OnTriggerStay(engine::Collider& other) override;

  float moyomoyoTime = 2;  // how long it stays whole
  float time = 0;          // its age
  engine::Vector3 initScale{1, 1, 1};
  int state = 0;
  float size = 1;  // 1, 2 or 3 by the level's tier
};

}  // namespace game
