#pragma once
#include "engine/core/Routine.h"
#include "game/enemies/bosses/StageEndSequence.h"

namespace game {

// The end of a stage whose boss was destroyed: explosions, the colony scrolls out, the ships fly to
// the mothership that comes down for them, and the stage result.
class EffectBossDeath : public StageEndSequence {
 public:
  // Its own first steps before the shared ones (StageEndSequence::STATE).
  struct DEATH_STATE {
    enum : int { WAIT_EXPLOSION = -1, EXPLOSIONS = 0 };
  };

  static constexpr float WAIT_EXPLOSION_SOUND = 6.0f;
  static constexpr float WAIT_EXPLOSION_EFFECT = 8.0f;
  static constexpr float WAIT_EXPLOSION_SOUND_RANDOM_MIN = 0.05f;
  static constexpr float WAIT_EXPLOSION_SOUND_RANDOM_MAX = 0.1f;
  static constexpr int EXPLOSION_SOUND_MAX = 5;
  // The sequence object sits this much above where the boss fell.
  static constexpr float DEATH_HEIGHT = 2.0f;

  EffectBossDeath();
  ~EffectBossDeath() override;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Every active child of the HUD panel is switched off with its children.
  static void PamePanelStop();

  bool IsUpdate() const { return updateFlag; }

  bool updateFlag = false;
  float soundTime = 0.0f;
  float soundCount = 1.0f;

 private:
  engine::Routine Opening();
  void UpdateWaitExplosion();
  void UpdateExplosions();
  void PlayExplosion();
};

}  // namespace game
