#pragma once

namespace app {

// Turns real time into the fixed 1/60 s steps it owes, for a window loop that draws once per
// batch of steps. After a stall no more than the cap is owed at once; the rest is dropped, so the
// game slows down rather than racing to catch up.
class CatchUpClock {
 public:
  explicit CatchUpClock(int maxSteps) : maxSteps_(maxSteps) {}
  // The steps owed at this moment (seconds on any steady clock), from 0 to the cap. The first call
  // owes one step, so the first frame comes at once.
  int StepsOwed(double now);

 private:
  int maxSteps_;
  double owed_ = 0;
  double last_ = 0;
  bool started_ = false;
};

}  // namespace app
