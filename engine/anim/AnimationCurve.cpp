/*
 * Stores keys in time order and reads values between them by binary search. AddKey keeps the order
 * that Evaluate and InterpolationAt search by, and Cut uses both of these to build the edge keys
 * of a shorter curve.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
  for (const Keyframe& k : keys) AddKey(k);
}

bool AnimationCurve::AddKey(const Keyframe& key) {
  if (!std::isfinite(key.time) || !std::isfinite(key.value)) {
    Debug::LogWarning("animation curve: a key with a time or value that is not a number was ignored");
    return false;
  }
  auto at =
      std::upper_bound(keys_.begin(), keys_.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
  keys_.insert(at, key);
  return true;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  // Written so that a time that is not a number reads the first value.
  if (!(time > keys_.front().time)) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The returns above leave only times strictly between the first and last key, so next is neither
  // begin nor end. With keys 0 at 0 s and 10 at 2 s, time 0.5 gives f = 0.25 and the value 2.5.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  if (a.interpolation == KeyInterpolation::Step) return a.value;
  const float f = (time - a.time) / (b.time - a.time);  // a.time <= time < b.time
  return a.value + (b.value - a.value) * f;
}

KeyInterpolation AnimationCurve::InterpolationAt(float time) const {
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  return next == keys_.begin() ? KeyInterpolation::Linear : (next - 1)->interpolation;
}

AnimationCurve AnimationCurve::Cut(float from, float to) const {
  AnimationCurve out;
  if (keys_.empty()) return out;
  if (to < from) to = from;
  // The edge keys are sampled, and the strict comparisons below keep keys on the edges from being
  // added twice. Cutting the keys 0 at 0 s and 10 at 2 s to 0.5..1 gives 2.5 at 0 and 5 at 0.5.
  out.keys_.push_back({0.0f, Evaluate(from), InterpolationAt(from)});
  for (const Keyframe& k : keys_)
    if (k.time > from && k.time < to) out.keys_.push_back({k.time - from, k.value, k.interpolation});
  if (to > from) out.keys_.push_back({to - from, Evaluate(to), KeyInterpolation::Linear});
  return out;
}

}  // namespace engine
