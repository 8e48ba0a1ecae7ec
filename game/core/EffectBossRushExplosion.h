#pragma once

#include "engine/core/Component.h"

namespace game {

// The explosion of a boss that is not the stage's last: four child-explosion sounds 0.3 s apart,
// then the object goes once its child explosions have removed themselves, or after
// CHILD_WAIT_LIMIT seconds if one of them never does.
class EffectBossRushExplosion : public engine::Behaviour {
 public:
  static constexpr int SOUND_COUNT = 4;
  static constexpr float SOUND_INTERVAL = 0.3f;
  static constexpr float CHILD_WAIT_LIMIT = 8.0f;

  void Awake() override;
  void Update() override;

  // Seconds to the next sound.
  float time = 0.0f;
  // Sounds played.
  int state = 0;
  // Seconds since the last sound, waiting for the children.
  float childWaitTime = 0.0f;
};

}  // namespace game
