#pragma once
#include <memory>
#include <vector>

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
  static constexpr float CHARGE_INFLUENCE = 0.935f;

  using UpdateFunc = void (BossWeaponBase::*)();

  BossWeaponBase();
  ~BossWeaponBase() override;

  void EachAwake() override;
  void SetParameter() override;
  void Start() override;
  void Update() override;

  virtual void EachAwakeInit() {}
  virtual void EachStart() {}
  virtual void UpdateJammer();
  virtual void UpdateMain() {}
  virtual void UpdateStop();
  virtual void Stop(float) {}
  virtual void OrderAttack() {}
  virtual void SetAutoAttack(bool flag);
  virtual void SetShotNum(int num);
  virtual void SetAttackTime(float time);
  virtual void SetAttackTimeRatio(float ratio);
  virtual bool IsAttack() { return false; }
  virtual void SetLaserTime(float) {}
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
};

}  // namespace game
