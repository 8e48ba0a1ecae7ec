#pragma once

namespace app {

// The window build's log line of how it keeps up, once a second: "fps: <game frames> steps,
// <drawn frames> drawn" for the second just gone. A second with fewer drawn frames than steps
// caught up by skipping draws; fewer than 60 steps means the game itself ran slow.
class FrameRateLine {
 public:
  // Counts what the loop does at this moment (seconds on any steady clock), first logging the line
  // of the second before when this moment begins a new one. After a stall of over a second the
  // seconds start afresh from this moment.
  void Add(double now, int steps, int drawn);

 private:
  double secondStart_ = 0;
  bool started_ = false;
  int steps_ = 0;
  int drawn_ = 0;
};

}  // namespace app
