#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class PlayerController;

// The end of a stage whose boss time ran out: TIMEOUT, the stopped boss climbs off the top, then
// the same scroll-out and pick-up as after a defeat, and the stage counts as passed.
class EffectBossEscape : public engine::Behaviour {
 public:
  static constexpr const char* kMotherShipPath = "Prefab/result_mothership_01";

  EffectBossEscape();
  ~EffectBossEscape() override;

  void Awake() override;
  void Start() override;
  void Update() override;

  float time = 0.0f;
  int state = 0;
  engine::Ref<engine::GameObject> colonyObject;
  float scrollSpeed = 7.0f;
  int count = 0;
  engine::Ref<engine::GameObject> motherShip;
  PlayerController* refPlayerController = nullptr;
  engine::Transform* refTransform = nullptr;
  engine::Ref<engine::GameObject> bossObject;
  bool isUpdateFlag = false;
};

}  // namespace game
