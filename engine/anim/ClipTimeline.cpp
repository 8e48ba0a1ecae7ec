#include "engine/anim/ClipTimeline.h"

#include <algorithm>
#include <cmath>

namespace engine {

WrapMode ClipTimeline::Playable(WrapMode wrap, double length) {
  if (wrap == WrapMode::Default) return WrapMode::Once;
  if ((wrap == WrapMode::Loop || wrap == WrapMode::PingPong) && !(length > 0)) return WrapMode::ClampForever;
  return wrap;
}

ClipTimeline::Move ClipTimeline::Step(double time, double delta, double length, WrapMode wrap) {
  Move m;
  if (wrap == WrapMode::Loop || wrap == WrapMode::PingPong) {
    m.from = time;
    m.to = std::isfinite(time + delta) ? time + delta : time;
    return m;
  }
  m.from = std::clamp(time, 0.0, length);
  m.to = std::clamp(m.from + delta, 0.0, length);
  if (wrap == WrapMode::Once) {
    if (delta > 0 && m.to >= length - kTolerance) {
      m.to = length;
      m.ended = true;
    } else if (delta < 0 && m.to <= kTolerance) {
      m.to = 0;
      m.ended = true;
    }
  }
  return m;
}

double ClipTimeline::LocalTime(double time, double length, WrapMode wrap) {
  if (!(length > 0)) return 0;
  if (wrap == WrapMode::Loop) {
    double r = std::fmod(time, length);
    if (r < 0) r += length;
    // A lap end reached by a sum of frame times that falls a hair short counts as the next lap's start,
    // as it does for events.
    return length - r <= kTolerance ? 0.0 : std::clamp(r, 0.0, length);
  }
  if (wrap == WrapMode::PingPong) {
    double r = std::fmod(time, 2 * length);
    if (r < 0) r += 2 * length;
    return r <= length ? r : 2 * length - r;
  }
  return std::clamp(time, 0.0, length);
}

std::vector<ClipTimeline::Passed> ClipTimeline::PassedEvents(const std::vector<AnimationEvent>& events, double length,
                                                             WrapMode wrap, const Move& move, bool fresh, bool forward,
                                                             long long maxLaps, bool* capped) {
  std::vector<Passed> out;
  if (capped) *capped = false;
  if (events.empty()) return out;
  const double tol = kTolerance;
  const bool pingPong = wrap == WrapMode::PingPong && length > 0;
  const bool cyclic = pingPong || (wrap == WrapMode::Loop && length > 0);
  double from = move.from;
  double to = move.to;
  long long firstLap = 0;
  long long lastLap = 0;
  if (cyclic) {
    const double period = pingPong ? 2 * length : length;
    if (std::fabs(to - from) / period > static_cast<double>(maxLaps)) {
      if (capped) *capped = true;
      const double keep = static_cast<double>(maxLaps) * period;
      from = to > from ? to - keep : to + keep;
      fresh = false;
    }
    // Shift by whole periods so lap numbers stay small; events repeat every period.
    const double shift = std::floor(std::min(from, to) / period) * period;
    from -= shift;
    to -= shift;
    firstLap = -1;
    lastLap = static_cast<long long>(std::floor(std::max(from, to) / period)) + 1;
    // A start exactly on a lap boundary belongs to the lap being entered: starting at 0 fires an
    // event at 0, not the end of the lap before.
    if (fresh && !pingPong) {
      if (forward)
        firstLap = std::max(firstLap, static_cast<long long>(std::floor((from + tol) / period)));
      else
        lastLap = std::min(lastLap, static_cast<long long>(std::ceil((from - tol) / period)) - 1);
    }
  }
  auto inside = [&](double u) {
    if (to > from) return fresh ? (u >= from - tol && u <= to + tol) : (u > from + tol && u <= to + tol);
    if (to < from) return fresh ? (u <= from + tol && u >= to - tol) : (u < from - tol && u >= to - tol);
    return fresh && std::fabs(u - from) <= tol;
  };
  const double period = pingPong ? 2 * length : length;
  for (long long lap = firstLap; lap <= lastLap; ++lap) {
    const double base = cyclic ? static_cast<double>(lap) * period : 0.0;
    for (size_t i = 0; i < events.size(); ++i) {
      const double t = events[i].time;
      if (t > length + tol) continue;  // past the end: never reached
      if (inside(base + t)) out.push_back({i, lap, t});
      // The way back of a ping-pong lap; its ends are the turns, already counted on the way out.
      if (pingPong && t > tol && t < length - tol && inside(base + 2 * length - t))
        out.push_back({i, lap, 2 * length - t});
    }
  }
  const bool ascending = to > from || (to == from && forward);
  std::stable_sort(out.begin(), out.end(), [ascending](const Passed& a, const Passed& b) {
    if (a.lap != b.lap) return ascending ? a.lap < b.lap : a.lap > b.lap;
    return ascending ? a.position < b.position : a.position > b.position;
  });
  return out;
}

}  // namespace engine
