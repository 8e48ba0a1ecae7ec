#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class GameObject;
class Prefab;
class Transform;
}  // namespace engine

namespace game {

// Robot 3's homing missile. It leaves backwards and tilted out of the play plane, steers towards
// its target for 4 s (or flies straight without one), and is gone at its first contact.
class ChargeRoboShot03 : public engine::Behaviour {
 public:
  static constexpr float LIMIT_TIME = 4.0f;
  static constexpr float ATTACK_POINT = 40.0f;
  static constexpr float STEER = 0.2f;

  // Speed, launch angle in degrees and target (may be none); called by the gun at creation.
  void Init(float velocity, float angle, engine::GameObject* target);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  std::shared_ptr<engine::Prefab> hitEffectPrefab;
  std::shared_ptr<engine::Prefab> effectParticle;
  float attackPoint = ATTACK_POINT;
  float velocity = 0;
  engine::Vector3 moveVector{0, 0, 1};
  engine::Ref<engine::GameObject> refTargetTransform;
  engine::Transform* refTransform = nullptr;  // own transform
  engine::Ref<engine::GameObject> refEffectTransform;
  float limitTime = LIMIT_TIME;

 private:
  void Face();
};

}  // namespace game
