#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/enemies/bosses/StageBoss.h"

namespace engine {
class Animation;
class GameObject;
class Prefab;
class Transform;
}  // namespace engine

namespace game {

// The boss of stage 5: a spinning body with four arms. Each pass of its clip opens the arms, burns
// the four inner lasers while the clip stands still, sprays aimed circle shots, reverses the spin
// for the four outer lasers and shuts the arms again; a pause, and the next pass.
class EnemyBoss_st5 : public StageBoss {
 public:
  struct BOSS_PART {
    enum : int { bl_arm1, br_arm1, fl_arm1, fr_arm1, MAX };
  };
  // The laser muzzles: the inner ones first, then the outer ones.
  struct BOSS_ATTACKER {
    enum : int {
      w_bl_laser_01,
      w_br_laser_01,
      w_fl_laser_01,
      w_fr_laser_01,
      w_bl_laser_02,
      w_br_laser_02,
      w_fl_laser_02,
      w_fr_laser_02,
      MAX
    };
  };
  // laserState.
  struct LASER_STATE {
    enum : int {
      IDLE = -1,
      WAIT_REPLAY,    // the pause before the clip's next pass
      INNER_ORDERED,  // by Order_00
      INNER_FIRING,
      OUTER_ORDERED,  // by Order_02
      OUTER_FIRING,
      WAIT_CLIP_END,
    };
  };
  static constexpr const char* kPartNames[BOSS_PART::MAX] = {"bl_arm1", "br_arm1", "fl_arm1", "fr_arm1"};
  static constexpr const char* kAttackerNames[BOSS_ATTACKER::MAX] = {"w_bl_laser_01", "w_br_laser_01", "w_fl_laser_01",
                                                                     "w_fr_laser_01", "w_bl_laser_02", "w_br_laser_02",
                                                                     "w_fl_laser_02", "w_fr_laser_02"};
  static constexpr int kInnerMuzzles = 4;
  // By difficulty, very easy to very hard.
  static constexpr float kSpinFactor[5] = {0.65f, 0.75f, 0.85f, 0.95f, 1.05f};
  static constexpr int kCircleShotFrameStep[5] = {7, 6, 5, 3, 2};
  static constexpr int kCircleShotOrder[4] = {0, 1, 2, 3};
  // The clip: frames (at 30 a second) of the circle shots, and the times of the other events.
  static constexpr int kCircleShotFirstFrame = 70;
  static constexpr int kCircleShotEndFrame = 130;
  static constexpr float kClipFrameRate = 30.0f;
  static constexpr float kOpenTime = 1.0f;
  static constexpr float kReverseTime = 4.6666665f;
  static constexpr float kCloseTime = 5.6666665f;
  static constexpr int kDummyClipLastFrame = 200;
  static constexpr float kLaserCycleTime = 3.0f;  // seconds of a beam at animation speed 1
  static constexpr float kCircleShotSpeedRatio = 0.75f;
  static constexpr float kCircleShotSpread = 12.0f;  // degrees either side of the aim
  static constexpr float kSlowDown = 0.98f;

  EnemyBoss_st5();

  void EachBossInit() override;
  void UpdateMain() override;
  // Clip events; each acts only in battle, while the core script runs.
  void Order_00();  // opens the arms, orders the inner lasers
  void Order_01();  // shuts the arms, full speed again
  void Order_02();  // reverses the spin, orders the outer lasers
  void Order_03();  // one circle shot
  // A beam at the muzzle, riding on it, for time seconds; only while the core script runs.
  void CreateLaser(engine::Transform* trans, float time);

  // The muzzle while its arm lives.
  engine::Transform* Muzzle(int index) const;

  engine::Animation* refAnimation = nullptr;
  std::array<engine::Ref<engine::GameObject>, BOSS_ATTACKER::MAX> attackPositionObject;
  std::array<engine::Transform*, BOSS_ATTACKER::MAX> attackPositionTransform{};
  float bodyRotSpeed = 0.0f;
  std::shared_ptr<engine::Prefab> laserObject;
  float laserTime = 0.0f;
  float laserTimer = 0.0f;
  float laserWaitTime = 0.0f;
  float laserWaitTimer = 0.0f;
  float laserScale = 0.09f;
  // From the waiting state, so that the pause ends in the clip's first pass.
  int laserState = LASER_STATE::WAIT_REPLAY;
  bool laserFlag = false;
  std::string dummyAnimName = "Dummy Take 001";
  std::shared_ptr<engine::Prefab> circleShotPrefab;
  int circleShotState = 0;
  int rotState = 1;

 private:
  // State 1: the parts wake shielded, the clip gets its events and becomes the default clip.
  void PrepareBattle();
  void UpdateLaser();
  // Beams at the muzzles first..first+3; true when at least one was made.
  bool FireMuzzles(int first);
  // INNER_ORDERED and OUTER_ORDERED: the beams, the clip standing still while they burn.
  void StartBeams(int firstMuzzle, int firingState);
  // INNER_FIRING and OUTER_FIRING: true once the beams' time is over.
  bool BeamsBurnOut();
  void SetClipSpeed(float speed);
  void Turn(float degreesPerSecond);
};

}  // namespace game
