#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/enemies/bosses/StageEndSequence.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// The end of a stage whose boss time ran out: TIMEOUT, the stopped boss climbs off the top, then
// the same scroll-out and pick-up as after a defeat, and the stage counts as passed.
class EffectBossEscape : public StageEndSequence {
 public:
  // Its own first step before the shared ones (StageEndSequence::STATE).
  struct ESCAPE_STATE {
    enum : int { BOSS_CLIMB = 0 };
  };

  // The boss climbs this fast, until it is this many screen-top distances up the field.
  static constexpr float BOSS_ESCAPE_SPEED = 10.0f;
  static constexpr float BOSS_ESCAPE_TOP_RATIO = 1.5f;

  EffectBossEscape();
  ~EffectBossEscape() override;

  void Awake() override;
  void Start() override;
  void Update() override;

  bool IsUpdate() const { return isUpdateFlag; }

  engine::Ref<engine::GameObject> bossObject;
  bool isUpdateFlag = false;

 private:
  engine::Routine Opening();
  void UpdateBossClimb();
};

}  // namespace game
