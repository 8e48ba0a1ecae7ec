#pragma once
#include <memory>
#include <vector>

#include "engine/core/LogOnce.h"
#include "engine/core/Ref.h"
#include "game/enemies/Enemy.h"

namespace engine {
class Animation;
class Behaviour;
class GameObject;
class Prefab;
class Transform;
}  // namespace engine

namespace game {

class BossWeaponBase;

// The core of every boss: an enemy whose parts shield it until they are all destroyed, whose parts
// open together once it reaches its battle place, and whose death (held while an item is on the
// field for the stage boss) hands the stage over to the end-of-stage sequence.
class EnemyBoss : public Enemy {
 public:
  static constexpr float ATTACK_SLIP_ANGLE = 4.0f;
  static constexpr float ATTACK_BAMPER_SLIP_ANGLE = 18.0f;
  static constexpr const char* kEntryClip = "Take 001";

  EnemyBoss();
  ~EnemyBoss() override;

  void SetParameter() override;
  void InitEachClass() override;
  void EachStart() override;
  void Update() override;
  void UpdateMain() override;
  void UpdateStop() override;
  void Attack() override;
  void MoveUpdate() override;
  void AddDamage(float damage) override;
  void DeathUpdate() override;
  void CircleMoveLoop() override;
  void CosLoopMove() override;
  void CosLoopMoveVer2() override;
  void BossMove() override;

  // The stage boss's own set-up and first-frame step.
  virtual void EachBossInit() {}
  virtual void EachBossStart() {}
  // Stops every behaviour of the hierarchy under parent (children first); the core can no longer
  // be hurt.
  virtual void StopScript(engine::Transform* parent);

  // The entrance: the boss does nothing until EndBossDirection puts it into the opening state.
  void StartBossDirection();
  void EndBossDirection();
  // The do-nothing frame step of the entrance.
  void UpdateDirection() {}

  // Sets the default clip to the battle speed once the battle has begun; true once done. Run from
  // the frame step, not as a routine: the entrance switches the boss off, which would end one.
  bool ChangeAnimSpeed();

  int GetChildNum(engine::Transform* trans, int num) const;
  int GetChildObject(engine::Transform* trans, int length, int num);

  // Template fields.
  std::shared_ptr<engine::Prefab> deathEffectPrefab;
  std::vector<engine::Ref<engine::GameObject>> childPrefab;
  std::vector<engine::Transform*> refBornTransform;

  float rotSpeed = -20.0f;
  std::vector<engine::Ref<engine::GameObject>> refChildPartObject;
  std::vector<engine::Ref<engine::Behaviour>> refChildPartScript;
  int state = 0;
  int attackState = 0;
  float activeAttakerTimer = 0.0f;
  bool isLastBoss = false;
  engine::Ref<engine::GameObject> itemGeneratorObject;
  bool isItemExist = false;
  engine::Ref<BossWeaponBase> backScript;
  float backAttackRatio = 0.5f;
  bool isSetAnimSpeed = false;

 protected:
  // The clip player of the core; null when the model has none.
  engine::Animation* CoreAnimation() const;
  // Enables each part's script and opens it ("SetInvalidFlag" false, "SetAttackFlag" true).
  void OpenParts();
  // True while any part object still exists.
  bool IsAnyPartAlive() const;
  // The stage boss's item stop: "ItemGenerator" is switched off for good (looked up again while
  // missing).
  void StopItemGenerator();
  // State 0's flight down the screen; true once at route point 1 (at once without one).
  bool ApproachStep();
  // The core's battle steps: the route movement, the shield recomputed while a part lives (the
  // frame ends there), else the volley when mayAttack and attacks are allowed, and the spin.
  void BattleStep(bool mayAttack);
  // The core turns about the world up axis by rotSpeed.
  void Spin();
  // The shared material fades from the hit flash back to the default grey.
  void FadeHitFlash();
  // The boss's part of its own death: hold while an item is on the field, then leave. True when
  // the frame ends here.
  bool UpdateDeath();
  // CircleMoveLoop's and the cos loops' approach: along z to route point 1, then snapped onto it.
  // True once there.
  bool ApproachRoutePoint();
  // The circle radius (route point 1 z - route point 2 z) and one angle step at nowVelocity; false
  // when the route has no circle.
  bool LoopStep(float& radius);
  // The loops' place round route point 2: x by the angle across, z by the angle along (radians).
  void PlaceOnLoop(float radius, float across, float along);

 private:
  bool battleAnimSpeedSet_ = false;
  bool deathEffectDone_ = false;
  engine::LogOnce noVolleyLog_;
};

}  // namespace game
