/*
 * Turns the box's full local size into world half extents around the transformed centre.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/GameObject.h"

namespace engine {

WorldShape BoxCollider::worldShape() const {
  const Transform& t = transform();
  Vector3 s = size;
  if (s.x < 0 || s.y < 0 || s.z < 0) {
    ReportBadSetting("negative size; using 0 for that side");
    s = glm::max(s, Vector3(0));
  }
  // Size 2 at scale -3 gives half extent 3.
  return WorldShape::Box(t.TransformPoint(center), t.rotation(), s * glm::abs(t.lossyScale()) * 0.5f);
}

}  // namespace engine
