#pragma once
#include <array>
#include <memory>

#include "engine/core/Ref.h"
#include "game/enemies/bosses/StageBoss.h"

namespace engine {
class Animation;
class GameObject;
class Prefab;
class Transform;
}  // namespace engine

namespace game {

// The boss of stage 4: the three wing lasers of one side, then of the other, slowing down while
// they burn, with a charge ball between the turns; and volleys of homing missiles, three a
// volley-wait apart and then a long pause, once its first launcher is free of jammers.
class EnemyBoss_st4 : public StageBoss {
 public:
  struct BOSS_ATTACKER {
    enum : int {
      w_s_shot_01_charge,
      left_wing_missile_1,
      left_wing_missile_2,
      left_wing_missile_3,
      right_wing_missile_1,
      right_wing_missile_2,
      right_wing_missile_3,
      MAX
    };
  };
  // The laser muzzles.
  struct BOSS_PART {
    enum : int { w_l_laser_01, w_l_laser_02, w_l_laser_03, w_r_laser_01, w_r_laser_02, w_r_laser_03, MAX };
  };
  struct BOSS_ANIM {
    enum : int { MOTION_1, MAX };
  };
  // laserState.
  struct LASER_STATE {
    enum : int { WAITING, BEAMS_ON, PAUSE };
  };
  static constexpr const char* kAttackerNames[BOSS_ATTACKER::MAX] = {
      "w_s_shot_01_charge",   "left_wing_missile_1",  "left_wing_missile_2", "left_wing_missile_3",
      "right_wing_missile_1", "right_wing_missile_2", "right_wing_missile_3"};
  static constexpr const char* kMuzzleNames[BOSS_PART::MAX] = {"w_l_laser_01", "w_l_laser_02", "w_l_laser_03",
                                                               "w_r_laser_01", "w_r_laser_02", "w_r_laser_03"};
  static constexpr const char* kAnimNames[BOSS_ANIM::MAX] = {"MOTION_1"};
  static constexpr int kMissileLaunchers[6] = {1, 2, 3, 4, 5, 6};
  static constexpr int kMotionLastFrame = 120;
  static constexpr int kMuzzlesPerSide = 3;
  static constexpr float kLaserCycleTime = 4.0f;  // seconds of a side's turn at animation speed 1
  static constexpr float kFirstVolleyShotRatio = 0.8f;
  static constexpr float kVolleyPauseFactor = 4.0f;

  void EachBossInit() override;
  void UpdateMain() override;
  // A beam at the muzzle, riding on it, for time seconds; only while the core script runs.
  void CreateLaser(engine::Transform* trans, float time);

  BossWeaponBase* Attacker(int index) const;
  // The muzzle while its part lives.
  engine::Transform* Muzzle(int index) const;

  engine::Animation* refAnimation = nullptr;
  std::array<engine::Ref<engine::GameObject>, BOSS_ATTACKER::MAX> attackerObject;
  std::array<engine::Ref<BossWeaponBase>, BOSS_ATTACKER::MAX> attackerScript;
  std::array<engine::Ref<engine::GameObject>, BOSS_PART::MAX> attackPositionObject;
  std::array<engine::Transform*, BOSS_PART::MAX> attackPositionTransform{};
  std::shared_ptr<engine::Prefab> laserObject;
  float laserTime = 0.0f;
  float laserTimer = 0.0f;
  float laserWaitTime = 0.0f;
  float laserWaitTimer = 0.0f;
  float laserScale = 0.09f;
  int laserState = LASER_STATE::WAITING;
  int laserAnim = BOSS_ANIM::MOTION_1;
  bool laserFlag = false;
  float ratioSlowDown = 0.98f;
  int laserSayuuState = 0;
  float hormingTimer = 0.0f;
  float hormingWait = 0.0f;
  float hormingState = 0.0f;

 private:
  void UpdateLaser();
  // One side's muzzles fire; true when at least one beam was made.
  bool FireSide(int side);
  void UpdateMissile();
  void OrderAllLaunchers();
};

}  // namespace game
