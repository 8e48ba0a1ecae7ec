#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/SceneFreeze.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

namespace game {

class CameraAnimation;
class EnemyBoss;

// The stage boss's arrival: waits for a calm field, clears it, freezes the scene but the HUD and the
// scenery, shows WARNING, plays the boss camera, grows the boss into place and hands it its battle.
// The ships are flown to their entrance place throughout.
class BossAppearSequence : public engine::Behaviour {
 public:
  // The steps after the opening wait; tests read them as numbers.
  struct STATE {
    enum : int { OPENING = 0, WARNING = 2, CAMERA_START, EFFECT, BOSS_SHOW, GROW_IN, CAMERA_END, HAND_OVER, DONE };
  };

  static constexpr float EFFECT_APPEAR_TIME = 1.0f;
  static constexpr float BOSS_APPEAR_TIME = 2.0f;
  static constexpr const char* kObjectName = "BossAppearSequence(Clone)";
  // Where the ships are flown during the entrance, and the frames each step divides the way by.
  static constexpr engine::Vector3 PLAYER_TARGET{0, 0, 5.5f};
  static constexpr float PLAYER_MOVE_FRAME = 30.0f;
  // The boss's battle place and the growth's easing (per 1/60 s).
  static constexpr engine::Vector3 BOSS_TARGET{0, 0, 25};
  static constexpr float BOSS_GROW_EASE = 15.0f;
  static constexpr float BOSS_START_SCALE = 0.1f;
  // The entrance effect shows this far in front of the boss.
  static constexpr engine::Vector3 EFFECT_OFFSET{0, 0, -10};

  BossAppearSequence();
  ~BossAppearSequence() override;

  void Start() override;
  void Update() override;
  // Switched off with its object (the continue prompt's give-up) or removed early: nothing
  // stays frozen.
  void OnDisable() override;
  void OnDestroy() override;

  int GetState() const { return state; }
  bool IsUpdate() const { return updateFlag; }
  const SceneFreeze& GetFreeze() const { return freeze; }

  // Template field.
  std::shared_ptr<engine::Prefab> bossEffectPrefab;

  std::vector<engine::Ref<engine::GameObject>> noStopObject;
  engine::Ref<CameraAnimation> cameraClass;
  engine::Ref<engine::GameObject> cameraObject;
  engine::Ref<engine::GameObject> bossObject;
  engine::Ref<EnemyBoss> refBossScript;
  engine::Vector3 bossScale{1.0f};
  float timeScale = 1.0f;
  // The scripts this sequence switched off (its refActiveMonoScript), switched on again at the end.
  SceneFreeze freeze;
  bool updateFlag = false;
  int state = STATE::OPENING;
  float time = 0.0f;
  engine::Ref<engine::GameObject> bossEffectObject;

 private:
  engine::Routine Opening();
  // The entrance may begin: no formation change, no item, and ships to fly.
  static bool IsFieldCalm();
  static void ClearField();
  void FreezeScene();
  // The scene driver reads the input itself while it runs.
  static bool SceneDriverRuns();
  void UpdateSequence();
  void UpdateWarning();
  void UpdateCameraStart();
  void UpdateEffect();
  void UpdateBossShow();
  void UpdateGrowIn();
  void UpdateCameraEnd();
  void HandOver();
};

}  // namespace game
