#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "game/enemies/bosses/StageBoss.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// The boss of stage 1: after half its attack wait it switches its eight forward vulcans to fire on
// their own, one bullet at a time, and its rear vulcan to twice its rate with a wide fan.
class EnemyBoss_st1 : public StageBoss {
 public:
  struct BOSS_ATTACKER {
    enum : int {
      w_l_vulcan_01_foward,
      w_l_vulcan_02_foward,
      w_l_vulcan_03_foward,
      w_l_vulcan_04_foward,
      w_r_vulcan_01_foward,
      w_r_vulcan_02_foward,
      w_r_vulcan_03_foward,
      w_r_vulcan_04_foward,
      MAX
    };
  };
  struct CHILD_PART {
    enum : int { back, front1a, left_wing1a, right_wing1a, MAX };
  };
  // Object names, in BOSS_ATTACKER and CHILD_PART order.
  static constexpr const char* kAttackerNames[BOSS_ATTACKER::MAX] = {
      "w_l_vulcan_01_foward", "w_l_vulcan_02_foward", "w_l_vulcan_03_foward", "w_l_vulcan_04_foward",
      "w_r_vulcan_01_foward", "w_r_vulcan_02_foward", "w_r_vulcan_03_foward", "w_r_vulcan_04_foward"};
  static constexpr const char* kPartNames[CHILD_PART::MAX] = {"back", "front1a", "left_wing1a", "right_wing1a"};
  static constexpr const char* kBackMountPath = "boss_st1(Clone)/core/back/w_s_vulcan_01/WeaponValcanPlayer";

  void EachBossInit() override;
  void EachBossStart() override;
  void UpdateMain() override;

  // The mount of an attacker while its part lives; null once it is gone.
  BossWeaponBase* Attacker(int index) const;
  BossWeaponBase* Back() const;

  std::array<engine::Ref<engine::GameObject>, BOSS_ATTACKER::MAX> attackerObject;
  std::array<engine::Ref<BossWeaponBase>, BOSS_ATTACKER::MAX> attackerScript;

 private:
  // State 2's step: the forward vulcans go automatic once activeAttakerTimer runs out.
  void ActivateAttackers();

  engine::Ref<engine::GameObject> backObject_;
};

}  // namespace game
