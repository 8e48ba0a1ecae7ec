#pragma once
#include <initializer_list>
#include <vector>

namespace engine {

// How a curve moves from one key to the next.
enum class KeyInterpolation {
  Linear,  // straight line to the next key
  Step,    // holds this key's value until the next key
};

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  KeyInterpolation interpolation = KeyInterpolation::Linear;
};

// One animated number over time: keys sorted by time. Before the first key the curve holds the first
// value, after the last key the last value.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);

  // A key at the time of an existing one goes after it, which makes a jump. Keys with a time or value
  // that is not a finite number are logged and refused (returns false).
  bool AddKey(const Keyframe& key);
  bool AddKey(float time, float value, KeyInterpolation interpolation = KeyInterpolation::Linear) {
    return AddKey(Keyframe{time, value, interpolation});
  }

  // An empty curve reads 0.
  float Evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }
  // Time of the last key; 0 for an empty curve.
  float lastKeyTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  // The part between two times, shifted to start at 0, with keys at both ends so that the values at
  // the edges are kept.
  AnimationCurve Cut(float from, float to) const;

 private:
  // The interpolation in force at a time: that of the last key at or before it.
  KeyInterpolation InterpolationAt(float time) const;

  std::vector<Keyframe> keys_;
};

}  // namespace engine
