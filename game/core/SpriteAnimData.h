#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace game {

// Flip-book animations by name for sprite meshes. A cell rectangle's x, y, width and height
// hold its left, top, right and bottom texture coordinates (0..1, top-down).
class SpriteAnimData {
 public:
  struct AnimData {
    std::vector<engine::Rect> Uv;  // the cells
    std::vector<int> Order;        // the cells shown, step by step
    std::vector<float> Cnt;        // seconds of each step
    bool Loop = false;
  };

  // Adds or replaces one. An entry whose order names a cell it does not have, or whose step
  // times do not match its steps, is logged and left out.
  void Set(const std::string& name, std::vector<engine::Rect> uv, std::vector<int> order, std::vector<float> cnt,
           bool loop);
  // Null when there is none of that name.
  const AnimData* Get(const std::string& name) const;

 private:
  std::map<std::string, AnimData> anims_;
};

}  // namespace game
