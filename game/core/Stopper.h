#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

class BackGround;

// A marker near the end of the colony: once it has scrolled below world Z 0 it halts its
// block's scrolling and removes itself (the wave scheduler takes that as the stage's end).
class Stopper : public engine::Behaviour {
 public:
  static constexpr float CHECK_INTERVAL = 1.0f;

  void Start() override;

  // The BackGround of the parent object.
  engine::Ref<BackGround> backGroundScript;
  // This marker's own transform (lives as long as this component).
  engine::Transform* refTransform = nullptr;

 private:
  engine::Routine UpdateStop();
};

}  // namespace game
