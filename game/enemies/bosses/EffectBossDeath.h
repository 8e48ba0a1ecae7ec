#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class PlayerController;

// The end of a stage whose boss was destroyed: explosions, the colony scrolls out, the ships fly to
// the mothership that comes down for them, and the stage result.
class EffectBossDeath : public engine::Behaviour {
 public:
  static constexpr float WAIT_EXPLOSION_SOUND = 6.0f;
  static constexpr float WAIT_EXPLOSION_EFFECT = 8.0f;
  static constexpr float WAIT_EXPLOSION_SOUND_RANDOM_MIN = 0.05f;
  static constexpr float WAIT_EXPLOSION_SOUND_RANDOM_MAX = 0.1f;
  static constexpr int EXPLOSION_SOUND_MAX = 5;
  static constexpr const char* kMotherShipPath = "Prefab/result_mothership_01";

  EffectBossDeath();
  ~EffectBossDeath() override;

  void Awake() override;
  void Start() override;
  void Update() override;

  static void PamePanelStop();

  float time = 0.0f;
  int state = 0;
  engine::Ref<engine::GameObject> colonyObject;
  float scrollSpeed = 7.0f;
  int count = 0;
  engine::Ref<engine::GameObject> motherShip;
  PlayerController* refPlayerController = nullptr;
  engine::Transform* refTransform = nullptr;
  bool updateFlag = false;
  float soundTime = 0.0f;
  float soundCount = 1.0f;
};

}  // namespace game
