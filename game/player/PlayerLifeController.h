#pragma once
#include "engine/core/Component.h"
#include "engine/core/LogOnce.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class RendererComponent;
}  // namespace engine

namespace game {

// The hit component of each ship and robot object: "AddDamage" hurts or heals the life of its
// ship in the hub, and while the hub's invulnerability time runs the object blinks and sits on
// the layer "Water", which enemies and their shots do not touch. Enabled only on the object in
// front, so option ships cannot be hit.
class PlayerLifeController : public engine::Behaviour {
 public:
  static constexpr float INVALID_TIME = 1.0f;
  static constexpr const char* kLayerNormal = "Player";
  static constexpr const char* kLayerInvalid = "Water";

  PlayerLifeController();

  // Takes the object's own renderer, or the renderer of its child "body" (robots).
  void Awake() override;
  // The blink while the hub's invulnerability time runs.
  void Update() override;
  // Touching an enemy costs one point; the invulnerability keeps it to one point per hit.
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;

  // Whole life points: negative hurts (ignored while invulnerable), positive heals.
  void AddDamage(int damage);
  // Renderer on and the layer by the current invulnerability.
  void PlayerLifeControllerInit();

  bool IsInvalid() const { return isInvalid; }
  engine::RendererComponent* GetRenderer() const { return refRenderer.Get(); }

  // --- scene data ---
  // The ship 0..2 whose life this object spends (a robot carries the number of its ship).
  int playerType = 0;

 private:
  void TouchEnemy(engine::Collider& other);
  void SetRendererVisible(bool visible);
  void SetLayer(const char* name);

  engine::Ref<engine::RendererComponent> refRenderer;
  bool isInvalid = false;
  engine::LogOnce reportedLayer;
};

}  // namespace game
