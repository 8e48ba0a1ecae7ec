#include "engine/audio/synth/Envelope.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// NaN and negatives read as 0, so a bad recipe gives a plain note, not garbage.
double NonNegative(float value) { return value > 0 ? static_cast<double>(value) : 0.0; }

double HeldLevel(const Envelope& e, double t) {
  const double attack = std::max(NonNegative(e.attack), Envelope::kMinimumEdge);
  const double decay = NonNegative(e.decay);
  const double sustain = std::clamp(NonNegative(e.sustain), 0.0, 1.0);
  if (t < attack) return t / attack;
  if (t < attack + decay) return 1.0 - (1.0 - sustain) * (t - attack) / decay;
  return sustain;
}
}  // namespace

double Envelope::Length(double gate) const {
  return std::max(gate, 0.0) + std::max(NonNegative(release), kMinimumEdge);
}

double Envelope::Level(double t, double gate) const {
  if (!(t >= 0)) return 0;
  gate = std::max(gate, 0.0);
  if (t < gate) return HeldLevel(*this, t);
  // The release starts from wherever the note got to, even mid-attack.
  const double releaseTime = std::max(NonNegative(release), kMinimumEdge);
  const double fall = 1.0 - (t - gate) / releaseTime;
  return fall > 0 ? HeldLevel(*this, gate) * fall : 0.0;
}

}  // namespace engine
