#pragma once

namespace engine {

// Attack, decay, sustain, release, in seconds (sustain is a level 0..1). The gate is how long the
// note is held; the release follows it. Attack and release never go below a couple of
// milliseconds, so no note starts or ends with a click.
struct Envelope {
  static constexpr double kMinimumEdge = 0.002;

  float attack = 0.005f;
  float decay = 0.0f;
  float sustain = 1.0f;
  float release = 0.05f;

  // Level 0..1 at time t after the note starts.
  double Level(double t, double gate) const;
  // From the start to the end of the release.
  double Length(double gate) const;
};

}  // namespace engine
