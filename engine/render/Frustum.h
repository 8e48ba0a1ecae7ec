#pragma once
#include "engine/core/Bounds.h"
#include "engine/core/Math.h"

namespace engine {

// The six planes of a clip matrix (a view-projection, or one times a model matrix for tests in
// the model's own space). A box is inside when it touches the space between all six.
class Frustum {
 public:
  explicit Frustum(const glm::mat4& clip);
  bool Touches(const Bounds& box) const;

 private:
  Vector4 planes_[6];  // inside: dot(plane.xyz, p) + plane.w >= 0
};

}  // namespace engine
