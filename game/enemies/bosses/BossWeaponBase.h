#pragma once
#include <memory>
#include <vector>

#include "engine/core/LogOnce.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/enemies/EnemyParameter.h"

namespace engine {
class GameObject;
class Prefab;
class Transform;
}  // namespace engine

namespace game {

// A weapon mount on a boss muzzle: fires on its own timer once switched to automatic and once its
// jammers are gone, or a single shot whenever its boss orders one. The kinds derive it.
class BossWeaponBase : public EnemyParameter {
 public:
  // The rate of the automatic timers while enemy attacks are held (after a charge shot).
  static constexpr float CHARGE_INFLUENCE = 0.935f;

  using UpdateFunc = void (BossWeaponBase::*)();

  BossWeaponBase();
  ~BossWeaponBase() override;

  void EachAwake() override;
  void SetParameter() override;
  void Start() override;
  // Runs updateFunc while the mount is automatic; nothing otherwise.
  void Update() override;

  virtual void EachAwakeInit() {}
  virtual void EachStart() {}
  virtual void UpdateJammer();
  virtual void UpdateMain() {}
  virtual void UpdateStop();
  // A stun relayed by the part; mounts ignore it.
  virtual void Stop(float) {}
  // One shot of the kind at once, whatever the timer, the jammers and autoAttack say.
  virtual void OrderAttack() {}
  virtual void SetAutoAttack(bool flag);
  // All four shot counts.
  virtual void SetShotNum(int num);
  virtual void SetAttackTime(float time);
  virtual void SetAttackTimeRatio(float ratio);
  // A laser mount: its beam exists.
  virtual bool IsAttack() { return false; }
  virtual void SetLaserTime(float) {}
  // Any jammer object still exists.
  virtual bool IsJammer();
  virtual void SetShotVelocityRatio(float ratio);

  void SetBossForm(int form) { sBossForm = form; }
  void SetSlipAnlge(float angle) { slipAngle = angle; }

  // Template fields.
  bool autoAttack = false;  // the game's "auto"
  std::vector<engine::Ref<engine::GameObject>> attackJammerObject;
  std::shared_ptr<engine::Prefab> attackPrefab;

  float attackSpanTime = 0.0f;
  float attackRestTime = 0.0f;
  float stopRestTime = 0.0f;
  UpdateFunc updateFunc = nullptr;
  engine::Transform* refTransform = nullptr;
  float slipAngle = 9.0f;
  int sBossForm = 0;

 protected:
  // The automatic timer: counts attackRestTime down (at CHARGE_INFLUENCE while enemy attacks are
  // held); true once it is below 0.
  bool TimerRunOut();
  // TimerRunOut, and then the timer starts again from attackSpanTime.
  bool CountDownToShot();
  // The step between the bullets of a fan of n: slipAngle, twice that in form 1 or beyond four.
  float FanStep(int n) const;
  // attackNumWay bullets centred on centreDegrees, each flying at shotVelocity along
  // direction(angle in radians); one sound.
  void CreateFan(float centreDegrees, engine::Vector3 (*direction)(float radians));
  // prefab at the muzzle, facing its forward; with a velocity of shotVelocity x forward on its
  // body when moving, and hung on the muzzle when attached. Null (logged once) without a template.
  engine::GameObject* CreateAtMuzzle(const std::shared_ptr<engine::Prefab>& prefab, bool moving, bool attached);
  // The player's transform, read from the hub each time (the player may be gone).
  static engine::Transform* PlayerTransform();

 private:
  engine::LogOnce noTemplateLog_;
};

}  // namespace game
