#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace content {

// The outline a cloud puff is drawn in instead of its whole square: a convex polygon in the cloud
// picture's uv (origin bottom-left, as ColonyMesh takes it) round every texel that is not clear,
// with a margin for filtering. Clouds are blended, so each clear pixel of the square would be
// shaded and blended for nothing; the outline covers about two thirds of the square.
class ColonyCloudOutline {
 public:
  // Corners in order round the polygon, from its left end (least u); worked out from the picture
  // once.
  static const std::vector<engine::Vector2>& Corners();

  // Texels within this many of the outline stay inside it (bilinear filtering and a mip level
  // or two reach that far).
  static constexpr float kMarginTexels = 2.0f;
  // Sides cut from the square: more give a tighter outline and more triangles per puff.
  static constexpr int kCuts = 16;
};

}  // namespace content
