#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// Moves its object on request, without being stopped by anything; for triggers it is an upright
// capsule (world Y, whatever the object's rotation), so trigger callbacks still fire on it.
class CharacterController : public Collider {
 public:
  // What a move ran into; the game's movers never collide, so always None.
  enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };

  float radius = 0.5f;
  float height = 2.0f;

  // Moves the transform by `motion` (world space). Contacts it makes show in the next physics
  // phase. A motion with bad numbers is logged and ignored.
  CollisionFlags Move(Vector3 motion);
  bool isGrounded() const { return false; }

  WorldShape worldShape() const override;
};

}  // namespace engine
