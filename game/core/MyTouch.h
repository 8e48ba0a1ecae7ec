#pragma once

#include "engine/input/Input.h"

namespace game {

// A copy of one platform touch record, valid for the frame in which it was read.
class MyTouch {
 public:
  MyTouch() = default;
  explicit MyTouch(const engine::Touch& t) : touch(t) {}

  engine::Touch touch;
};

}  // namespace game
