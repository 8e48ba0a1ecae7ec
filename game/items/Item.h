#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/LogOnce.h"

namespace engine {
class Collider;
class GameObject;
class Prefab;
class Transform;
}  // namespace engine

namespace game {

// An item on the field. Carried by its box with the behaviour off and nothing to touch; once
// released it sinks down the screen, speeding up and drifting towards the centre line, until the
// ship in front picks it up or it leaves the field. An option item gives a lost ship back, the
// life item gives one life point to the ship that touched it.
class Item : public engine::Behaviour {
 public:
  struct ITEM_TYPE {
    enum : int { OPTION00, OPTION01, OPTION02, LIFE00, MAX };
  };

  static constexpr float INIT_VELOCITY = 3.0f;
  // Per frame: the sinking speed grows by this factor.
  static constexpr float accel = 1.0175f;
  // Sideways speed towards the centre line.
  static constexpr float X_VELOCITY = 3.0f;
  // How often the item tests whether it has left the field.
  static constexpr float SCREEN_OUT_CHECK_TIME = 0.1f;
  static constexpr const char* kLayerName = "Item";
  static constexpr const char* kPlayerTag = "Player";

  void Awake() override;
  // The first time also the release: the item's layer and its drift side.
  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Carried: behaviour and colliders off until the box switches the behaviour on again.
  void Hold();

  bool IsUse() const { return isUse; }
  bool IsReleased() const { return released; }
  float GetVelocity() const { return velocity; }
  float GetXVelocity() const { return xVelocity; }

  // --- template data ---
  int itemType = ITEM_TYPE::LIFE00;
  std::shared_ptr<engine::Prefab> effectItemGetPrefab;

 private:
  void SetCollidersEnabled(bool on);
  void PickUp(engine::GameObject& ship);

  float velocity = INIT_VELOCITY;
  bool isUse = true;
  float xVelocity = 0;
  engine::Transform* refTransform = nullptr;  // own transform, lives as long as this component
  float timer = 0;
  bool released = false;
  engine::LogOnce warnedLayer;
};

}  // namespace game
