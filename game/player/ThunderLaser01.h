#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/player/AttackBase.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

namespace game {

// The thunder laser's holder, riding on the gun: a fan of beams that stay on the ship for a
// while, then go with it.
class ThunderLaser01 : public AttackBase {
 public:
  static constexpr int kMaxBeams = 6;

  // Lifetime in seconds and number of beams, 1 to 6 (the gun passes level + 1 and 1.5); any
  // other number makes none.
  void Init(int num, float time);
  void UpdateEachClass() override;
  // Ends every beam still there, then itself.
  void MyDestroy() override;

  // Launch angles in degrees (from +X toward +Z) of a fan of num beams; empty outside 1..6.
  static std::vector<float> BeamAngles(int num);

  std::shared_ptr<engine::Prefab> thunderLaserPrefab;
  std::vector<engine::Ref<engine::GameObject>> refThunderTransform;
  float time = 0.0f;
};

}  // namespace game
