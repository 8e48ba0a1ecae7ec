#pragma once
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace testsupport {

// The share of a rectangle's pixels that are mostly opaque: whether a picture shows something.
inline float InkShare(const engine::Texture& t, const engine::Rect& r) {
  int inked = 0, all = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x, ++all)
      if (t.GetPixel(x, y).a > 0.5f) ++inked;
  return all ? static_cast<float>(inked) / static_cast<float>(all) : 0;
}

}  // namespace testsupport
