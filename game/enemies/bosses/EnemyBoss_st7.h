#pragma once
#include "engine/core/Ref.h"
#include "game/enemies/bosses/StageBoss.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// The boss of stage 7: three aimed charge balls from its head, then its two wing lasers, a pause,
// and again. Once its front part is destroyed it makes a half turn, after which its wing lasers
// also fire on their own.
class EnemyBoss_st7 : public StageBoss {
 public:
  struct ROTATE_STATE {
    enum : int { FRONT_PRESENT, TURNING, TURNED };
  };
  static constexpr const char* kBackMountPath =
      "boss_st7(Clone)/core/back1/back2/back3/back4/back4 1/WeaponValcanPlayer";
  static constexpr const char* kHeadName = "w_s_fire_01";
  static constexpr const char* kFrontPartPath = "core/front1";
  static constexpr const char* kLeftWingLaserPath =
      "core/left_wing1/left_wing2/left_wing3/left_wing4/left_wing5/left_wing6/w_l_laser_01/WeaponLaser";
  static constexpr const char* kRightWingLaserPath =
      "core/right_wing1/right_wing2/right_wing3/right_wing4/right_wing5/right_wing6/w_r_laser_01/WeaponLaser";
  static constexpr float kBackAttackRatio = 0.375f;
  static constexpr float kHalfTurn = 180.0f;
  static constexpr float kBallSpacing = 0.1f;  // added to the charge wait between two balls

  void EachBossInit() override;
  void UpdateMain() override;
  // A charge ball from the head, flying along rad (radians, from +X toward +Z).
  void CreateChargeAttack(float rad);

  BossWeaponBase* Back() const;

  int rotateState = ROTATE_STATE::FRONT_PRESENT;
  float rotateAngle = 0.0f;
  engine::Ref<engine::GameObject> headObject;
  float chargeTime = 0.0f;
  float chargeWaitTime = 0.0f;
  float chargeState = 0.0f;
  // Template fields: the two wing laser mounts.
  engine::Ref<engine::GameObject> leftWingObject;
  engine::Ref<engine::GameObject> rightWingObject;
  engine::Ref<BossWeaponBase> leftWingScript;
  engine::Ref<BossWeaponBase> rightWingScript;

 private:
  void UpdateHalfTurn();
  void UpdateCharge();
  void OrderWings();

  engine::Ref<engine::GameObject> backObject_;
};

}  // namespace game
