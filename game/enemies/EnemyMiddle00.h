#pragma once
#include <memory>

#include "game/enemies/Enemy.h"

namespace game {

// The mid-bosses "middle_boss_01".."_03": their own attack timer, one of three attacks chosen by
// the object's name, and a larger reward on death.
class EnemyMiddle00 : public Enemy {
 public:
  static constexpr const char* kNameA = "middle_boss_01(Clone)";
  static constexpr const char* kNameB = "middle_boss_02(Clone)";
  static constexpr const char* kNameC = "middle_boss_03(Clone)";

  void SetParameter() override;
  void InitEachClass() override;
  void EachStart() override;
  void Attack() override;
  void DeathUpdate() override;

  virtual void Attack_A();
  virtual void Attack_B();
  virtual void Attack_C();

  // The attack picked by name; none keeps the one chosen at creation.
  using MiddleAttack = void (EnemyMiddle00::*)();
  MiddleAttack middleAttack = nullptr;
  int attackState = 0;
  std::shared_ptr<engine::Prefab> hormingPrefab;
};

}  // namespace game
