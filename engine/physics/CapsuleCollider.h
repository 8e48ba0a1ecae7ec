#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule of total `height` (end caps included) along local axis `direction` (0 X, 1 Y, 2 Z).
// The radius scales by the larger of the two other axes, the height by its own axis.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

  WorldShape worldShape() const override;
};

}  // namespace engine
