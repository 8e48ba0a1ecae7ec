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

// The boss of stage 3: homing-missile and aimed-vulcan volleys in turn (each launcher only once
// its jammers are gone), arm rings and a charge ball from the events of its clip, and a 2 s hold
// after every pass of the clip.
class EnemyBoss_st3 : public StageBoss {
 public:
  struct BOSS_ATTACKER {
    enum : int {
      w_s_shot01_charge,
      left_arm3_ring,
      right_arm3_ring,
      w_l_vulcan_01_player,
      w_l_horming_01,
      w_l_horming_02,
      w_l_horming_03,
      w_r_vulcan_01_player,
      w_r_horming_01,
      w_r_horming_02,
      w_r_horming_03,
      MAX
    };
  };
  struct CHILD_PART {
    enum : int { back, front, left_arm1, right_arm1, left_wing, right_wing, MAX };
  };
  static constexpr const char* kAttackerNames[BOSS_ATTACKER::MAX] = {
      "w_s_shot01_charge", "left_arm3_ring", "right_arm3_ring", "w_l_vulcan_01_player",
      "w_l_horming_01",    "w_l_horming_02", "w_l_horming_03",  "w_r_vulcan_01_player",
      "w_r_horming_01",    "w_r_horming_02", "w_r_horming_03"};
  static constexpr const char* kPartNames[CHILD_PART::MAX] = {"back",       "front",     "left_arm1",
                                                              "right_arm1", "left_wing", "right_wing"};
  static constexpr const char* kBackMountPath = "boss_st3(Clone)/core/back/WeaponValcanPlayer";
  static constexpr int kMissileLaunchers[6] = {BOSS_ATTACKER::w_l_horming_01, BOSS_ATTACKER::w_l_horming_02,
                                               BOSS_ATTACKER::w_l_horming_03, BOSS_ATTACKER::w_r_horming_01,
                                               BOSS_ATTACKER::w_r_horming_02, BOSS_ATTACKER::w_r_horming_03};
  static constexpr int kAimedVulcans[2] = {BOSS_ATTACKER::w_l_vulcan_01_player, BOSS_ATTACKER::w_r_vulcan_01_player};
  // Frames (at 30 a second) of the ring events; the easier difficulties use every other one.
  static constexpr int kEventFrames[6] = {20, 25, 30, 35, 40, 45};
  static constexpr float kClipFrameRate = 30.0f;
  static constexpr float kChargeEventTime = 1.6666666f;
  static constexpr int kDummyClipLastFrame = 100;
  static constexpr float kClipHoldTime = 2.0f;
  // Seconds between volleys, by difficulty.
  static constexpr float kVolleyWait[5] = {2.2f, 2.1f, 2.0f, 1.9f, 1.8f};

  EnemyBoss_st3();

  void EachBossInit() override;
  void EachBossStart() override;
  void UpdateMain() override;
  // Clip events: both arm rings, and the charge ball; in battle, while the core script runs.
  void OrderAttack_00();
  void OrderAttack_01();

  BossWeaponBase* Attacker(int index) const;
  BossWeaponBase* Back() const;

  std::array<engine::Ref<engine::GameObject>, BOSS_ATTACKER::MAX> attackerObject;
  std::array<engine::Ref<BossWeaponBase>, BOSS_ATTACKER::MAX> attackerScript;
  engine::Animation* refAnimation = nullptr;
  std::string dummyAnimName = "Dummy Take 001";
  float ver2Time = 0.0f;
  float ver2WaitTime = 0.0f;
  float animTimer = 0.0f;

 private:
  void UpdateStates();
  void TuneMounts();
  void UpdateVolley();
  // Orders every listed mount that lives and has no jammer left.
  void OrderFree(const int* indices, int count);

  engine::Ref<engine::GameObject> backObject_;
};

}  // namespace game
