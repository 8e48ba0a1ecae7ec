/*
 * Guards the data of a clip: lengths, frame rates and event times are checked as they come in, and
 * events stay sorted by time. Edits through the setters, SetCurve, AddEvent and the Clear methods
 * raise revision_, which tells a player that what it bound is stale; writing the public name or
 * wrapMode does not. Copy and CopyFrames build separate clips, whose revision counts are their own
 * and say nothing about the source.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"

namespace engine {
namespace {
// Event times come from frame numbers and sums of float steps; this much slack keeps an event that
// sits exactly on a range edge inside the range.
constexpr float kEdgeSlack = 1e-5f;
}  // namespace

AnimationClip::AnimationClip(std::string clipName, float length, float frameRate) : name(std::move(clipName)) {
  setLength(length);
  setFrameRate(frameRate);
}

void AnimationClip::setLength(float seconds) {
  if (!std::isfinite(seconds) || seconds < 0) {
    Debug::LogWarning("clip \"" + name + "\": length must be 0 or more seconds; 0 used");
    seconds = 0;
  }
  length_ = seconds;
  ++revision_;
}

void AnimationClip::setFrameRate(float framesPerSecond) {
  if (!std::isfinite(framesPerSecond) || framesPerSecond <= 0) {
    Debug::LogWarning("clip \"" + name + "\": frame rate must be above 0; 30 used");
    framesPerSecond = kModelFrameRate;
  }
  frameRate_ = framesPerSecond;
  ++revision_;
}

void AnimationClip::SetCurve(const std::string& path, const std::string& property, AnimationCurve curve) {
  // The length only grows here: a 2 s clip stays 2 s when its curve is replaced by one ending at
  // 1.5 s, and becomes 3 s for a last key at 3 s. This must come before the curve is moved from
  // below.
  length_ = std::max(length_, curve.lastKeyTime());
  ++revision_;
  for (Curve& c : curves_)
    if (c.path == path && c.property == property) {
      c.curve = std::move(curve);
      return;
    }
  curves_.push_back({path, property, std::move(curve)});
}

void AnimationClip::ClearCurves() {
  curves_.clear();
  ++revision_;
}

void AnimationClip::AddEvent(const AnimationEvent& event) {
  AnimationEvent e = event;
  if (!std::isfinite(e.time) || e.time < 0) {
    Debug::LogWarning("clip \"" + name + "\": event \"" + e.functionName +
                      "\" has a time below 0 or not a number; 0 used");
    e.time = 0;
  }
  // Finds the first event later than the new one, so with times 0, 1, 1, 2 a new event at 1 goes
  // in at index 3.
  auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                             [](float t, const AnimationEvent& x) { return t < x.time; });
  events_.insert(at, std::move(e));
  ++revision_;
}

void AnimationClip::AddEvent(float time, const std::string& functionName, const Value& parameter) {
  AddEvent(AnimationEvent{time, functionName, parameter});
}

void AnimationClip::ClearEvents() {
  events_.clear();
  ++revision_;
}

std::shared_ptr<AnimationClip> AnimationClip::Copy() const {
  auto out = std::make_shared<AnimationClip>(name, length_, frameRate_);
  out->wrapMode = wrapMode;
  out->curves_ = curves_;
  out->events_ = events_;
  return out;
}

std::shared_ptr<AnimationClip> AnimationClip::CopyFrames(const std::string& newName, int firstFrame,
                                                         int lastFrame) const {
  if (firstFrame < 0) {
    Debug::LogWarning("clip \"" + name + "\": frame range for \"" + newName + "\" starts below 0; 0 used");
    firstFrame = 0;
  }
  if (lastFrame < firstFrame) {
    Debug::LogWarning("clip \"" + name + "\": frame range for \"" + newName + "\" ends before it starts; " +
                      "one frame used");
    lastFrame = firstFrame;
  }
  // At 30 frames a second, frames 30 to 60 become 1 s to 2 s, and the new clip is 1 s long. A
  // single frame gives length 0.
  const float from = static_cast<float>(firstFrame / static_cast<double>(frameRate_));
  const float to = static_cast<float>(lastFrame / static_cast<double>(frameRate_));
  auto out = std::make_shared<AnimationClip>(newName, to - from, frameRate_);
  out->wrapMode = wrapMode;
  // Added directly rather than through SetCurve, since the length is already set from the range.
  for (const Curve& c : curves_) out->curves_.push_back({c.path, c.property, c.curve.Cut(from, to)});
  // The slack can let in an event just before the range, which is clamped to 0. One just past the
  // end keeps its tiny excess over the new length. Shifting all by the same amount keeps them
  // sorted.
  for (const AnimationEvent& e : events_)
    if (e.time >= from - kEdgeSlack && e.time <= to + kEdgeSlack)
      out->events_.push_back({std::max(0.0f, e.time - from), e.functionName, e.parameter});
  return out;
}

}  // namespace engine
