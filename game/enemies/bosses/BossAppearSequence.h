#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

namespace game {

class CameraAnimation;
class EnemyBoss;

// The stage boss's arrival: waits for a calm field, clears it, freezes the scene but the HUD and the
// scenery, shows WARNING, plays the boss camera, grows the boss into place and hands it its battle.
class BossAppearSequence : public engine::Behaviour {
 public:
  static constexpr float EFFECT_APPEAR_TIME = 1.0f;
  static constexpr float BOSS_APPEAR_TIME = 2.0f;

  BossAppearSequence();
  ~BossAppearSequence() override;

  void Start() override;
  void Update() override;

  // Template field.
  std::shared_ptr<engine::Prefab> bossEffectPrefab;

  std::vector<engine::Ref<engine::GameObject>> noStopObject;
  CameraAnimation* cameraClass = nullptr;
  engine::Ref<engine::GameObject> cameraObject;
  engine::Ref<engine::GameObject> bossObject;
  EnemyBoss* refBossScript = nullptr;
  engine::Vector3 bossScale{1.0f};
  float timeScale = 1.0f;
  std::vector<engine::Behaviour*> refActiveMonoScript;
  bool updateFlag = false;
  int state = 0;
  float time = 0.0f;
  engine::Ref<engine::GameObject> bossEffectObject;
};

}  // namespace game
