#pragma once
#include <array>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/LogOnce.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animation;
class GameObject;
class Prefab;
class TrailRenderer;
class Transform;
}  // namespace engine

namespace game {

class PlayerController;

// The gun on each ship and robot object. The gun of the object in front fires on its own timers
// while the controller's fire request stands: the main shot, the selected sub-weapon and, in
// charge mode, the charge attack. Options fire through CreateOptionVulcan of the lead gun.
// What fires is chosen through two tables of callables bound to the gun's own creators.
class PlayerGun : public engine::Behaviour {
 public:
  // Enums are used as plain ints (table indexes, the hub's weapon number).
  struct ATTACK {
    enum : int { MAIN, SUB, CHARGE, MAX };
  };
  struct SUB_WEAPON_TYPE {
    enum : int {
      NONE,
      SPREAD_SHOT,
      LASER_BLASTER,
      RING_LASER,
      BOOMERANG_SHOT,
      WAVE_LASER,
      THUNDER_LASER,
      ROLLING_HAMMER,
      STAN_SHOT,
      SUB_Vulcan,
      MAX
    };
  };
  // Also the robot's clip names "START", "IDLE", "ATTACK".
  struct ROBO_ANIM {
    enum : int { START, IDLE, ATTACK };
  };

  using Attack = std::function<void(engine::Vector3)>;

  static constexpr float MAIN_WAIT_TIME = 0.2f;
  static constexpr float MAIN_ROBO_VELOCITY = 60.0f;
  static constexpr float MAIN_ROBO_WAIT_TIME = 1.0f / 15.0f;
  static constexpr float RE_CHARGE_WAIT_TIME = 1.0f;
  static constexpr int CHARGE_NEED_NUM = 5;
  static constexpr float SUB_WAIT_TIME = 2.0f / 3.0f;
  static constexpr float SHIP_CHARGE_WAIT_TIME = 0.75f;
  static constexpr float ROBO_CHARGE_WAIT_TIME = 1.0f;

  PlayerGun();
  ~PlayerGun() override;

  // Drops the charging effect with the gun.
  void OnDestroy() override;
  // Creation: transforms, robot clips, sub-weapon templates and tables, then Init().
  void Awake() override;
  // Before the first frame: controller, weapon and level from the hub, then EachStart().
  void Start() override;
  // A robot goes back to its idle clip whenever its gun is switched on.
  void OnEnable() override;
  // The frame step: timers, charging effect, fire request.
  void Update() override;

  virtual void EachStart() {}
  virtual void Init() {}
  // Back to main mode with fresh timers; ends the attached sub-weapon and the charging effect
  // (always, chargeOff or not: the effect hangs on "Player" and would outlive the gun's turn).
  virtual void InitWeapon(bool chargeOff);
  // The same timer reset without leaving the mode or ending the sub-weapon.
  virtual void InitParamWeapon();
  // Toggles main and charge mode (also the message "ChangeWeapon").
  virtual void ChangeWeapon();
  virtual void CreateMain(engine::Vector3 position);
  virtual void CreateCharge(engine::Vector3 position);
  // Lets one charge count in once the charge time is over.
  virtual bool AbsorbAttack();
  virtual bool IsChargeAttacking() { return false; }
  // Holds the enemies' fire for a moment.
  virtual void StopEnemyAttack();
  virtual void CreateSpreadShot(engine::Vector3 position);
  virtual void CreateLaserBlaster(engine::Vector3 position);
  virtual void CreateRingLaser(engine::Vector3 position);
  virtual void CreateBoomerangShot(engine::Vector3 position);
  virtual void CreateWaveLaser(engine::Vector3 position);
  virtual void CreateThunderLaser(engine::Vector3 position);
  virtual void CreateStanShot(engine::Vector3 position);
  virtual void CreateRollingHammer(engine::Vector3 position);
  virtual void CreateSubVulcan(engine::Vector3 position);
  virtual void CreateBeamMine(engine::Vector3 position);
  virtual void CreateMainRobo(engine::Vector3 position);
  // Robots: throws a bomb unless the "ATTACK" clip is playing; true when one was thrown.
  virtual bool AttackBomb();

  // The fire request (also the message "SetAttackFlag"); false ends the attached sub-weapon.
  void SetAttackFlag(bool flag);
  // One straight bullet from an option, only in a frame in which this gun fired its main shot.
  void CreateOptionVulcan(engine::Vector3 position);
  // Charge progress 0..100, -1 outside charge mode.
  int GetChargePercent() const;
  // The HUD's charge sign, shown exactly while in charge mode.
  void DrawGUI();
  bool IsAttack() const { return isInput; }
  bool IsChargeMode() const { return attackType == ATTACK::CHARGE; }

  engine::Routine CoroutineStanShot();
  engine::Routine SwordTrailRendererOff();

  // --- scene data ---
  std::shared_ptr<engine::Prefab> mainPrefab;
  float mainVelocity = 10.0f;
  int mainNum = 1;
  std::array<std::shared_ptr<engine::Prefab>, 3> mainRoboPrefab;
  engine::Vector3 mainOffset{0, 0, 1};
  std::shared_ptr<engine::Prefab> chargePrefab;
  float chargeVelocity = 1.0f;
  std::shared_ptr<engine::Prefab> chargeEffectPrefab;

  // --- state (public for the controller, the HUD and tests) ---
  float mainWaitTime = 0;
  int mainRoboType = 0;
  int mainRoboState = 0;
  bool isNoMainAttack = false;
  engine::Ref<engine::GameObject> chargeEffectObject;
  // Where charge effects and robot shots start: a ship gun's parent, a robot's child "body".
  engine::Ref<engine::GameObject> chargeObject;
  int chargeAbsorbNum = 0;
  float chargeWaitTime = SHIP_CHARGE_WAIT_TIME;
  float chargeRestTime = SHIP_CHARGE_WAIT_TIME;
  float chargeReRestTime = 0;
  std::array<std::shared_ptr<engine::Prefab>, SUB_WEAPON_TYPE::MAX> subPrefabs;
  int subWeaponLevel = 0;
  // The one long-lived sub-weapon object attached to the ship; empty when absent or destroyed.
  inline static engine::Ref<engine::GameObject> subAttackObject;
  // The gun that made it: only that gun ends it, so reviving an option keeps the lead's weapon.
  inline static engine::Ref<PlayerGun> subAttackOwner;
  float subWaitTime = 0;
  int subState = 0;
  std::array<Attack, ATTACK::MAX> createAttack;
  std::array<Attack, SUB_WEAPON_TYPE::MAX> subAttack;
  int attackType = ATTACK::MAIN;
  int subWeaponType = SUB_WEAPON_TYPE::NONE;
  bool optionAttackFlag = false;
  bool isInput = false;
  engine::Transform* refTransform = nullptr;  // own transform, lives as long as this component
  float deg2Rad = 0.017453292f;
  engine::Ref<PlayerController> PC_script;
  engine::Ref<engine::Animation> refAnimation;
  engine::Ref<engine::TrailRenderer> refTrailRenderer;

  static void Reset();

 protected:
  // The charge origin: chargeObject's transform, or the gun's own when it is gone.
  engine::Transform& ChargeTransform() const;
  engine::Vector3 ChargePosition() const;
  // The charging effect at the charge origin, as a child of the gun's parent (once).
  void CreateChargeEffect();
  void DestroyChargeEffect();
  // Detaches the attached sub-weapon and lets it wind down.
  void EndSubAttackObject();
  // A bullet from a template at a point, flying at a velocity and facing it.
  engine::GameObject* CreateBullet(const std::shared_ptr<engine::Prefab>& prefab, engine::Vector3 position,
                                   engine::Vector3 velocity) const;
  bool IsRoboAnimPlaying(int anim) const;
  // The frame step's shared part: the fire request in main or charge mode.
  void FireRequest();
  // The frame step's timers (charge count, main and sub waits, charge time, effect).
  void UpdateTimers();

  // (cos a, 0, sin a) for an angle in degrees from +X towards +Z.
  static engine::Vector3 AngleDirection(float degrees);
  static const char* RoboAnimName(int anim);
  // The sub-weapon templates each gun loads, by SUB_WEAPON_TYPE (entry 0 empty).
  static const char* SubPrefabName(int type);
  // The level 0..5 from the hub, read at each use.
  static int ReadWeaponLevel();
  // A sub-weapon shot at the gun; with attach it rides on the gun. Null without a template.
  engine::GameObject* CreateSub(engine::Vector3 position, bool attach) const;
  // Makes the object the one held sub-weapon, owned by this gun.
  void HoldSubAttackObject(engine::GameObject* object);

 private:
  mutable engine::LogOnce warnedNoBullet;
};

}  // namespace game
