#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/MySound.h"

namespace engine {
class Collider;
class Prefab;
class Transform;
}  // namespace engine

namespace game {

class PlayerController;

// Base of every shot, the player's and the enemies'. It carries the attack power, the hit effect
// and sound, and a per-object throttle: a shot may hit on one frame in every waitAttackFrame.
// Subclasses call one of the four contact handlers from their trigger callbacks.
class AttackBase : public engine::Behaviour {
 public:
  AttackBase();

  // Creation: no sound, own transform, no attack frame yet, then InitEachClass().
  void Awake() override;
  // Before the first frame: StartEachClass().
  void Start() override;
  // Counts the throttle, then UpdateEachClass().
  void Update() override;

  // Player shot that stops at its first hit: damage to "Enemy", effect at the shot, gone.
  virtual void UpdateEnterPlayer(engine::Collider& other);
  // Player shot that pierces or lingers: damage to "Enemy", effect at the other collider.
  virtual void UpdateStayPlayer(engine::Collider& other);
  // Enemy shot that stops at its first hit on a "Player" object.
  virtual void UpdateEnterEnemy(engine::Collider& other);
  // Enemy beam: damage to "Player", effect at the other collider, stays.
  virtual void UpdateStayEnemy(engine::Collider& other);
  virtual void UpdateEachClass() {}
  virtual void InitEachClass() {}
  // Base version: the shot flies on the play plane (y = 0).
  virtual void StartEachClass();
  // Ends a long-lived shot; also the handler of the message "MyDestroy". The base does nothing.
  virtual void MyDestroy() {}

  // Wraps an angle in radians by one turn into [-pi, pi] (only one turn is removed).
  static void RADREV(float& angle);
  // Once per stage set-up: every shot learns the stage's player controller.
  static void InitAttackBase(PlayerController* player);
  static void Reset();

  std::shared_ptr<engine::Prefab> hitEffectPrefab;
  float attackPoint = 1.0f;
  // 0 means never; 1 every frame; 3 every third frame.
  int waitAttackFrame = 0;
  int passAttackFrame = 0;
  engine::Transform* refTransform = nullptr;  // own transform, lives as long as this component
  bool attackFlag = false;
  MySound::SOUND_LIST hitSound = MySound::NO_SOUND;
  bool deleteFlag = false;

  inline static engine::Ref<PlayerController> refPlayerCtrl;

 protected:
  // The hit effect at a point (nothing when the template has none).
  void CreateHitEffect(engine::Vector3 position) const;
  // Sends "AddDamage" with the amount to the other collider's object.
  static void SendDamage(engine::Collider& other, float amount);
};

}  // namespace game
