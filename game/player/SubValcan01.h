#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "game/player/AttackBase.h"

namespace engine {
class Prefab;
}

namespace game {

// The sub-vulcan: a turret riding on the gun that fires at a random enemy, its bullets leaving
// from the points of its level's pattern in turn, with a longer pause after each round.
class SubValcan01 : public AttackBase {
 public:
  static constexpr float WAIT_TIME = 0.1f;
  static constexpr float RADIUS = 1.5f;
  static constexpr int kLevels = 6;
  static constexpr int kRowSize = 7;
  // Per level: the number n of pattern codes, then the codes (-1 fills the row). Code 0 fires
  // from the turret; codes 1..6 from 0.35 x ((code + 1) / 2) units to the right (odd) or the left
  // (even) of the aiming line.
  static const int shot_type_table[kLevels][kRowSize];
  // Units across the aiming line per step of the codes.
  static constexpr float kSideStep = 0.35f;
  // The pause added after each round on the levels above 0.
  static constexpr float kRoundPause = 0.1f;

  void InitEachClass() override;
  void UpdateEachClass() override;
  // The gun ends it when the ship leaves the front.
  void MyDestroy() override;

  // The start point of a bullet of that code aimed along `aim` from `origin`.
  static engine::Vector3 PatternPoint(engine::Vector3 origin, engine::Vector3 aim, int code);
  // The same one-turn wrap as AttackBase.
  static void RADREV(float& angle) { AttackBase::RADREV(angle); }

  std::shared_ptr<engine::Prefab> valcanPrefab;
  float time = 0.0f;
  float valcanSpeed = 30.0f;
  engine::Vector3 valcanMove{0, 0, 30};
  float waitTime = WAIT_TIME;
  int counter = 0;

 private:
  int Level() const;
  void Fire(engine::Vector3 target, int level);
};

}  // namespace game
