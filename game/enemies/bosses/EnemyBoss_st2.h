#pragma once
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "game/enemies/bosses/StageBoss.h"

namespace engine {
class Animation;
class GameObject;
}  // namespace engine

namespace game {

// The boss of stage 2: after each pass of its clip it fires both lasers and slows down while a
// beam lasts; an event of the clip orders both forward vulcans, whose fans grow with difficulty.
class EnemyBoss_st2 : public StageBoss {
 public:
  struct BOSS_ATTACKER {
    enum : int { w_l_laser_01_laser, w_l_vulcan_02_foward, w_r_laser_01_laser, w_r_vulcan_02_foward, MAX };
  };
  // laserState.
  struct LASER_STATE {
    enum : int { IDLE, COUNTING, FIRING };
  };
  static constexpr float LASER_TIME = 2.7f;
  static constexpr float LASER_SPAN_RATIO = 0.5f;
  static constexpr float LASER_WAIT_TIME = 1.0f;
  static constexpr int kDummyClipLastFrame = 120;
  static constexpr float kVulcanEventTime = 1.0f;
  // Bullets of a forward vulcan's fan, by difficulty.
  static constexpr int kVulcanShotNum[5] = {1, 1, 5, 10, 20};

  EnemyBoss_st2();

  void EachBossInit() override;
  void UpdateMain() override;
  // Clip event: both forward vulcans fire, in battle only.
  void OrderAttack_01();

  BossWeaponBase* Attacker(int index) const;

  std::array<engine::Ref<engine::GameObject>, BOSS_ATTACKER::MAX> attackerObject;
  std::array<engine::Ref<BossWeaponBase>, BOSS_ATTACKER::MAX> attackerScript;
  engine::Animation* refAnimation = nullptr;
  bool isMoveStop = true;
  float ratioSlowDown = 0.98f;
  int laserState = LASER_STATE::IDLE;
  float laserTime = 0.0f;
  std::string dummyAnimName = "Dummy Take 001";

 private:
  void TuneMounts();
  void UpdateLaser();
  bool IsAnyBeam() const;
};

}  // namespace game
