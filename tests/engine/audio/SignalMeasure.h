#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine::testing_audio {

// Frequency in Hz between two sample indices, from the first to the last rising zero crossing
// (interpolated between samples, so it is exact to a small fraction of a hertz).
template <class T>
double MeasuredFrequency(const std::vector<T>& s, size_t from, size_t to) {
  std::vector<double> crossings;
  to = std::min(to, s.size());
  for (size_t i = from + 1; i < to; ++i) {
    const double a = s[i - 1], b = s[i];
    if (a < 0 && b >= 0) crossings.push_back(static_cast<double>(i - 1) + (-a) / (b - a));
  }
  if (crossings.size() < 2) return 0;
  const double seconds = (crossings.back() - crossings.front()) / AudioClipData::kSampleRate;
  return static_cast<double>(crossings.size() - 1) / seconds;
}

inline size_t At(double seconds) { return static_cast<size_t>(seconds * AudioClipData::kSampleRate); }

inline int Peak(const std::vector<int16_t>& s, size_t from = 0, size_t to = SIZE_MAX) {
  int peak = 0;
  for (size_t i = from; i < std::min(to, s.size()); ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
  return peak;
}

// The largest step between neighbouring samples: a click shows as a step far above the rest.
inline int LargestStep(const std::vector<int16_t>& s) {
  int step = 0;
  for (size_t i = 1; i < s.size(); ++i) step = std::max(step, std::abs(s[i] - s[i - 1]));
  return step;
}

}  // namespace engine::testing_audio
