#include "app/FrameRateLine.h"

#include <string>

#include "engine/core/Debug.h"

namespace app {

void FrameRateLine::Add(double now, int steps, int drawn) {
  if (!started_) {
    secondStart_ = now;
    started_ = true;
  } else if (now - secondStart_ >= 1.0) {
    engine::Debug::Log("fps: " + std::to_string(steps_) + " steps, " + std::to_string(drawn_) + " drawn");
    steps_ = drawn_ = 0;
    // Seconds keep to one grid, so the lines add up to the frames of the run; a stall restarts it.
    secondStart_ = now - secondStart_ < 2.0 ? secondStart_ + 1.0 : now;
  }
  steps_ += steps;
  drawn_ += drawn;
}

}  // namespace app
