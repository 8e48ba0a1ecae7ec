#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "game/player/AttackBase.h"

namespace engine {
class Prefab;
}

namespace game {

// The spread shot: flies until it meets an enemy or an item, and there leaves its burst
// (SpreadShot02), which does the damage.
class SpreadShot01 : public AttackBase {
 public:
  static constexpr float VELOCITY = 20.0f;
  // The burst hangs above the play plane, over the enemies it covers.
  static constexpr float BURST_HEIGHT = 3.0f;

  // Flies along the direction and faces it (called by the gun).
  void SetData(engine::Vector3 direction);
  void InitEachClass() override;
  void UpdateEachClass() override;
  void OnTriggerEnter(engine::Collider& other) override;

  std::shared_ptr<engine::Prefab> spreadPrefab;
  float time = 0;  // to the next look for the field's edge

 private:
  void CreateBurst(engine::Vector3 position);
};

}  // namespace game
