#include "app/CatchUpClock.h"

#include "engine/core/Time.h"

namespace app {

int CatchUpClock::StepsOwed(double now) {
  owed_ += started_ ? now - last_ : engine::Time::kFixedStep;
  started_ = true;
  last_ = now;
  int steps = 0;
  while (owed_ >= engine::Time::kFixedStep && steps < maxSteps_) {
    owed_ -= engine::Time::kFixedStep;
    ++steps;
  }
  if (steps == maxSteps_) owed_ = 0;  // drop what we cannot catch up on
  return steps;
}

}  // namespace app
