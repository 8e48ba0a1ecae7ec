#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere around `center`. The radius scales by the largest axis of the lossy scale.
class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  WorldShape worldShape() const override;
};

}  // namespace engine
