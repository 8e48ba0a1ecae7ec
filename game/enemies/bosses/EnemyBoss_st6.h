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

// The boss of stage 6: a battleship that sweeps from side to side with sixteen mounts. Its attack
// cycle has three steps: three aimed bursts while it squares up, a forward stream while it turns
// to face the player, a volley of every missile launcher. Its parts open and shut with its clip.
class EnemyBoss_st6 : public StageBoss {
 public:
  struct BOSS_ATTACKER {
    enum : int {
      w_b_vulcan_01_player,
      w_s_vulcan_01_foward,
      w_s_vulcan_02_foward,
      w_s_vulcan_03_foward,
      w_l_vulcan_01_foward,
      w_l_vulcan_02_player,
      w_l_vulcan_03_missile,
      w_l_vulcan_04_missile,
      w_l_vulcan_05_missile,
      w_l_vulcan_06_missile,
      w_r_vulcan_01_foward,
      w_r_vulcan_02_player,
      w_r_vulcan_03_missile,
      w_r_vulcan_04_missile,
      w_r_vulcan_05_missile,
      w_r_vulcan_06_missile,
      MAX
    };
  };
  struct BOSS_PART {
    enum : int { back, front, left_wing1, right_wing1, MAX };
  };
  // attackerState.
  struct ATTACK_STEP {
    enum : int { AIMED_BURSTS, FORWARD_STREAM, MISSILE_VOLLEY };
  };
  // The battle's sweep, in state.
  struct SWEEP_STATE {
    enum : int { TO_ROUTE_POINT = 3, TO_LEFT, TO_RIGHT };
  };
  static constexpr const char* kAttackerNames[BOSS_ATTACKER::MAX] = {
      "w_b_vulcan_01_player",  "w_s_vulcan_01_foward",  "w_s_vulcan_02_foward",  "w_s_vulcan_03_foward",
      "w_l_vulcan_01_foward",  "w_l_vulcan_02_player",  "w_l_vulcan_03_missile", "w_l_vulcan_04_missile",
      "w_l_vulcan_05_missile", "w_l_vulcan_06_missile", "w_r_vulcan_01_foward",  "w_r_vulcan_02_player",
      "w_r_vulcan_03_missile", "w_r_vulcan_04_missile", "w_r_vulcan_05_missile", "w_r_vulcan_06_missile"};
  static constexpr const char* kPartNames[BOSS_PART::MAX] = {"back", "front", "left_wing1", "right_wing1"};
  static constexpr const char* kBackMountPath = "boss_st6(Clone)/core/back/w_s_vulcan_04/w_b_vulcan_01_player";
  static constexpr int kMissileLaunchers[8] = {6, 7, 8, 9, 12, 13, 14, 15};
  static constexpr int kAimedMounts[2] = {BOSS_ATTACKER::w_l_vulcan_02_player, BOSS_ATTACKER::w_r_vulcan_02_player};
  static constexpr int kForwardMounts[2] = {BOSS_ATTACKER::w_l_vulcan_01_foward, BOSS_ATTACKER::w_r_vulcan_01_foward};
  static constexpr int kDummyClipLastFrame = 135;
  static constexpr float kOpenTime = 1.0f;
  static constexpr float kShutTime = 4.0f;
  static constexpr float kClipPause = 1.0f;
  static constexpr int kAimedBursts = 3;
  static constexpr int kAimedBurstShots = 3;
  static constexpr float kAimedBurstWait = 0.65f;
  static constexpr float kAfterBurstsWait = 1.75f;
  static constexpr float kAfterStreamWait = 1.5f;
  static constexpr float kSquareUpRate = 0.05f;  // of the turn toward heading 0, a frame
  static constexpr float kFacePlayerRate = 0.01f;
  static constexpr float kSweepSpeedRatio = 0.8f;

  EnemyBoss_st6();

  void EachBossInit() override;
  void UpdateMain() override;
  // It sweeps by itself and follows no movement pattern, also while a stun holds it.
  void MoveUpdate() override {}
  // Clip events: open and shut every part left; in battle, while the core script runs.
  void Order_00();
  void Order_01();

  BossWeaponBase* Attacker(int index) const;

  std::array<engine::Ref<engine::GameObject>, BOSS_ATTACKER::MAX> attackerObject;
  std::array<engine::Ref<BossWeaponBase>, BOSS_ATTACKER::MAX> attackerScript;
  engine::Animation* refAnimation = nullptr;
  std::string dummyAnimName = "Dummy Take 001";
  float animWaitTime = kClipPause;
  float animWaitTimer = kClipPause;
  int attackerState = ATTACK_STEP::AIMED_BURSTS;
  int attackerSubState = 0;
  float attackerTimer = 0.0f;
  float attackerTimeLevel = 0.0f;
  int attackerContinue = 8;
  float attackerContinueTime = 0.5f;

 private:
  // State 1: the parts open, the clip gets its events and every mount is switched on.
  void PrepareBattle();
  // State 2: the mounts' shot counts and the rear mount's pace; the parts shut.
  void TuneMounts();
  void UpdateClip();
  void UpdateSweep();
  void UpdateAttack();
  void Order(const int* indices, int count);
  // Turns the heading toward a yaw by a share of what is left.
  void TurnToward(float yawDegrees, float share);

  engine::Ref<engine::GameObject> backObject_;
};

}  // namespace game
