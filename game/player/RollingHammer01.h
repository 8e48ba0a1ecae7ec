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

// The rolling hammers' holder, riding on the gun: level + 1 hammers spread evenly round the
// ship at radius 5 + 0.5 x level. The hammers follow it and go with it.
class RollingHammer01 : public AttackBase {
 public:
  static constexpr float kBaseRadius = 5.0f;
  static constexpr float kRadiusPerLevel = 0.5f;

  // Makes the hammers (replaces the base start step: the holder keeps the gun's height).
  void StartEachClass() override;
  // Ends every hammer still there, then itself.
  void MyDestroy() override;

  // Hammers and radius of a level.
  static int HammerCount(int level);
  static float Radius(int level);

  std::shared_ptr<engine::Prefab> rollingHammerPrefab;
  std::vector<engine::Ref<engine::GameObject>> rollingHammerObject;
};

}  // namespace game
