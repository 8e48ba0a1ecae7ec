#pragma once
#include <cstddef>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvent.h"

namespace engine {

// How playback time maps onto a clip under a wrap mode, and which events one step of playback
// passes. Playback time runs on past the clip's length for Loop and PingPong; the clip time is what
// is shown.
class ClipTimeline {
 public:
  // Steps are sums of float frame times; a time this close to an event or to the end counts as
  // reaching it, so that a frame that lands on it exactly is the one that fires it.
  static constexpr double kTolerance = 1e-5;

  // The mode playback really uses: Default reads as Once, and a clip of no length cannot cycle.
  static WrapMode Playable(WrapMode wrap, double length);

  struct Move {
    double from = 0;     // playback time before the step (clamped into the clip when it does not cycle)
    double to = 0;       // playback time after it
    bool ended = false;  // a Once clip reached its end (or its start, played backwards)
  };
  static Move Step(double time, double delta, double length, WrapMode wrap);

  // The clip time shown at a playback time.
  static double LocalTime(double time, double length, WrapMode wrap);

  struct Passed {
    size_t eventIndex;
    long long lap;    // for ordering only: laps counted from the start of this step
    double position;  // where in the lap
  };
  // The events passed by a move, in the order they are passed. `fresh` (nothing played yet since a
  // start) takes in an event exactly at move.from; `forward` is the direction of play. A step over
  // more than maxLaps laps fires the last maxLaps of them and sets *capped.
  static std::vector<Passed> PassedEvents(const std::vector<AnimationEvent>& events, double length, WrapMode wrap,
                                          const Move& move, bool fresh, bool forward, long long maxLaps, bool* capped);
};

}  // namespace engine
