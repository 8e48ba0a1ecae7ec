#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// A marker at the far end of a colony block: once it has scrolled below world Z 0 the block is
// out of sight and the marker removes it, children and all.
class Deletter : public engine::Behaviour {
 public:
  static constexpr float CHECK_INTERVAL = 1.0f;

  void Start() override;

  // This marker's own transform (lives as long as this component).
  engine::Transform* refTransform = nullptr;
  // The parent object: the block to remove.
  engine::Ref<engine::GameObject> colonyObject;

 private:
  engine::Routine UpdateDelete();
};

}  // namespace game
