#pragma once
#include "engine/physics/WorldShape.h"

namespace engine {

// Exact overlap tests between world shapes (spheres, oriented boxes, capsules). Shapes that just
// touch count as overlapping; the tolerance kContactSlop keeps that true under rounding.
class ShapeOverlap {
 public:
  static constexpr float kContactSlop = 1e-4f;

  static bool Overlaps(const WorldShape& a, const WorldShape& b);

  // Squared distances used by the tests above (0 when the shapes meet).
  static float SegmentSegmentDistanceSquared(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2);
  static float SegmentBoxDistanceSquared(Vector3 a, Vector3 b, const WorldShape& box);
  static bool BoxesOverlap(const WorldShape& a, const WorldShape& b);
};

}  // namespace engine
