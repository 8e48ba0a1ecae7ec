#pragma once
#include "game/player/AttackBase.h"

namespace game {

// The main-shot bullet of ships, options and robots: flies straight on its physics velocity and
// is gone at its first hit or 5 units off the field.
class Valcan : public AttackBase {
 public:
  static constexpr float SCREEN_OUT_CHECK_TIME = 0.2f;

  void InitEachClass() override;
  // On the play plane, facing along its velocity.
  void StartEachClass() override;
  void UpdateEachClass() override;
  void OnTriggerEnter(engine::Collider& other) override;

  float time = 0;  // to the next off-field test
};

}  // namespace game
