/*
 * Turns a clip matrix into six planes and rejects a box once it lies wholly behind one of them.
 */
#include "engine/render/Frustum.h"

namespace engine {

Frustum::Frustum(const glm::mat4& clip) {
  // glm indexes by column, so after the transpose t[i] is row i.
  const glm::mat4 t = glm::transpose(clip);
  planes_[0] = t[3] + t[0];
  planes_[1] = t[3] - t[0];
  planes_[2] = t[3] + t[1];
  planes_[3] = t[3] - t[1];
  planes_[4] = t[3] + t[2];
  planes_[5] = t[3] - t[2];
}

bool Frustum::Touches(const Bounds& box) const {
  for (const Vector4& p : planes_) {
    const Vector3 n(p);
    const float reach = glm::dot(glm::abs(n), box.extents);
    if (glm::dot(n, box.center) + p.w + reach < 0) return false;
  }
  return true;
}

}  // namespace engine
