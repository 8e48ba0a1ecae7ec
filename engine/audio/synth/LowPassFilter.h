#pragma once

namespace engine {

// A one-pole low-pass filter: softens a waveform above the cutoff. A cutoff at or below 0 (or
// at the Nyquist frequency and above) passes the sound through unchanged.
class LowPassFilter {
 public:
  explicit LowPassFilter(double cutoffHz);
  float Next(float input);

 private:
  double coefficient_;  // 1 = no filtering
  double state_ = 0;
};

}  // namespace engine
