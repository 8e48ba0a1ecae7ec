#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace content {

// Places sprite rectangles on one picture of a fixed width, tallest first, each as high up as
// the sprites already placed allow (a skyline), with a border around each for the edge pixels
// that filtering reads.
class AtlasPacker {
 public:
  struct Result {
    std::vector<engine::Rect> rects;  // by input index; the sprite itself, border outside
    std::vector<bool> placed;         // false for a sprite wider than the picture
    int height = 0;                   // a multiple of 4, at least 4
  };
  static Result Pack(const std::vector<engine::Vector2>& sizes, int width, int border);
};

}  // namespace content
