#pragma once
#include "engine/core/Math.h"
#include "game/enemies/attacks/EnemyAttackBase.h"

namespace game {

// The laser beam of mounts and bosses: invisible and harmless until its start step, then it
// widens by 8 % a frame up to `scaleMax`, hurts a ship staying in it every third frame, and goes
// after `deathTime` seconds. It rides on its parent.
class EnemyAttackLaser : public EnemyAttackBase {
 public:
  static constexpr float SCALE_MAX = 0.2f;
  static constexpr float DEATH_TIME = 3.0f;
  static constexpr float START_WIDTH = 0.03f;
  static constexpr float SCALE_SPEED = 1.08f;

  void InitEachClass() override;
  void StartEachClass() override;
  void UpdateEachClass() override;
  void OnTriggerStay(engine::Collider& other) override;

  // Set-up by the shooter: seconds to live and final width.
  void SetData(float time, float scale);

  float scaleMax = SCALE_MAX;
  engine::Vector3 scale{1, 1, 1};
  float offset = 21.0f;
  float scaleSpeed = SCALE_SPEED;
  float deathTime = DEATH_TIME;

 private:
  void SetVisibleAndHarmful(bool on);
};

}  // namespace game
