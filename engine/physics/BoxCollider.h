#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, turned with the object. Each side scales by its own axis.
class BoxCollider : public Collider {
 public:
  Vector3 size{1, 1, 1};

  WorldShape worldShape() const override;
};

}  // namespace engine
