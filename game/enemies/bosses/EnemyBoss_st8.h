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

// The last boss, of stage 8 and (in other colours) of the extra stages: three forms, each opening
// one pair of parts and firing from its own looping clip's events until that pair is destroyed,
// with a transformation clip between them; then back to the start of its loop, every part left
// opens, and it sweeps sideways dropping rings until the core stands alone.
class EnemyBoss_st8 : public StageBoss {
 public:
  // The clips cut from the model's own, by these names.
  struct BOSS_ANIM {
    enum : int { DUMMY_MOTION_1, DUMMY_MOTION_2, DUMMY_MOTION_3, DUMMY_VERSION_2, DUMMY_VERSION_3, MAX };
  };
  struct BOSS_PART {
    enum : int {
      back,
      front,
      front_left,
      front_right,
      left_arm1,
      right_arm1,
      left_wing1,
      right_wing1,
      left,
      right,
      MAX
    };
  };
  struct BOSS_ATTACKER {
    enum : int {
      w_la_laser_01,
      w_lb_laser_01,
      w_ra_laser_01,
      w_rb_laser_01,
      w_l_laser_01,
      w_r_laser_01,
      w_l_vulcan_01,
      w_l_vulcan_02,
      w_l_vulcan_03,
      w_r_vulcan_01,
      w_r_vulcan_02,
      w_r_vulcan_03,
      w_s_ring,
      MAX
    };
  };
  // The battle's states; the forms are 2, 4 and 6.
  struct STATE {
    enum : int {
      APPROACH,
      OPENING,
      FORM_1,
      TO_FORM_2,
      FORM_2,
      TO_FORM_3,
      FORM_3,
      CLOSE_LOOP,
      OPEN_ALL,
      RING_BOMBARDMENT,
      CORE_ALONE
    };
  };
  static constexpr const char* kAnimNames[BOSS_ANIM::MAX] = {"DUMMY_MOTION_1", "DUMMY_MOTION_2", "DUMMY_MOTION_3",
                                                             "DUMMY_VERSION_2", "DUMMY_VERSION_3"};
  static constexpr const char* kPartNames[BOSS_PART::MAX] = {"back",      "front",      "front_left", "front_right",
                                                             "left_arm1", "right_arm1", "left_wing1", "right_wing1",
                                                             "left",      "right"};
  static constexpr const char* kAttackerNames[BOSS_ATTACKER::MAX] = {
      "w_la_laser_01", "w_lb_laser_01", "w_ra_laser_01", "w_rb_laser_01", "w_l_laser_01",
      "w_r_laser_01",  "w_l_vulcan_01", "w_l_vulcan_02", "w_l_vulcan_03", "w_r_vulcan_01",
      "w_r_vulcan_02", "w_r_vulcan_03", "w_s_ring"};
  static constexpr int kWingVulcans[6] = {6, 7, 8, 9, 10, 11};
  // A clip of the model cut to frames 0..lastFrame under a BOSS_ANIM name.
  struct ClipCut {
    const char* source;
    int lastFrame;
    int anim;
  };
  static constexpr ClipCut kClipCuts[BOSS_ANIM::MAX] = {{"MOTION_1", 99, BOSS_ANIM::DUMMY_MOTION_1},
                                                        {"VERSION_2", 89, BOSS_ANIM::DUMMY_VERSION_2},
                                                        {"MOTION_2", 114, BOSS_ANIM::DUMMY_MOTION_2},
                                                        {"VERSION_3", 14, BOSS_ANIM::DUMMY_VERSION_3},
                                                        {"MOTION_3", 59, BOSS_ANIM::DUMMY_MOTION_3}};
  static constexpr float kChargeEventTime = 1.5f;      // into DUMMY_MOTION_1
  static constexpr float kRingEventTime = 1.3333334f;  // into DUMMY_MOTION_2, when the lasers end
  static constexpr float kRingTurnDegrees = 30.0f;     // every other burst
  static constexpr int kRingsPerBurst = 6;
  static constexpr float kFacingFactor = 0.025f;       // per frame, in the forms
  static constexpr float kHomeFacingFactor = 0.05f;    // per frame, back to the start of the loop
  static constexpr float kSweepEdgeRatio = 0.8f;       // of the field's edges, in the bombardment
  static constexpr float kCoreSweepEdgeRatio = 0.75f;  // and once the core is alone
  static constexpr int kBombardmentBurst = 5;
  static constexpr float kRearChargeDrop = 4.0f;  // below the core
  static constexpr const char* kMaterialPath = "True/Other/boss_st8";

  // The picture the boss wears on a stage: its own on stage 8 (and any other), one of its own on
  // each extra stage.
  static std::string TexturePath(int stage);

  EnemyBoss_st8();

  void SetParameter() override;
  void EachBossInit() override;
  void UpdateMain() override;
  // One ring straight down the screen from the core.
  virtual void CreateRing();

  // Event receivers of the form clips.
  void OrderAttackVer01ShotGun();
  void OrderAttackVer01Charge();
  void OrderAttackVer02Laser();
  void OrderAttackVer02Ring();
  void OrderAttackVer03Charge();

  // Shot makers at a muzzle; nothing while the boss script is off.
  using Enemy::CreateShotGun;
  void CreateShotGun(engine::Transform* trans, float angle);
  void CreateChargeShot(engine::Transform* trans);
  void CreateLaser(engine::Transform* trans, float time);
  void CreateRing(engine::Transform* trans, float angle);

  // The muzzle while its object lives.
  engine::Transform* Muzzle(int index) const;
  BossWeaponBase* Attacker(int index) const;
  engine::GameObject* PartObject(int part) const;

  engine::Animation* refAnimation = nullptr;
  std::string nowAnimeName;
  std::shared_ptr<engine::Prefab> laserObject;
  float laserScale = 0.09f;
  std::array<engine::Ref<engine::GameObject>, BOSS_ATTACKER::MAX> attackPositionObject;
  std::array<engine::Transform*, BOSS_ATTACKER::MAX> attackPositionTransform{};
  int sayuuState = 0;
  std::shared_ptr<engine::Prefab> chargePrefab;
  std::shared_ptr<engine::Prefab> shotgunPrefab;
  float waitTimeVer02 = 0.0f;
  int ringState = 0;
  float timeVer4 = 1.0f;

 private:
  // Whether the events may act: the boss script runs and the battle has begun.
  bool InBattle() const { return enabled() && state > STATE::OPENING; }
  void OpenPart(int part);
  void OpenPair(int first, int second);
  bool PairGone(int first, int second) const;
  bool ClipPlays() const;
  void Play(int anim);
  void SetClipSpeed(int anim, float speed);
  void TurnToPlayer();
  void TurnToward(float yawDegrees, float factor);
  // Movement that closes the loop: true once the loop angle has passed back through 360.
  bool LoopClosed();
  // The movement is one of the loops that bring moveAngle round.
  bool MovesInALoop() const;
  void Bombard();
  void Sweep(float edgeRatio);
  void WearStageTexture();
  void CutClips();
  void AddEvents();
};

}  // namespace game
