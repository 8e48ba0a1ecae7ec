/*
 * Keeps the clocks in one process-wide struct and steps them together in AdvanceFrame, so game
 * time stands still between calls. Only realtimeSinceStartup can move in between, when a source is
 * set.
 */
#include "engine/core/Time.h"

namespace engine {
namespace {
struct Clocks {
  double time = 0;
  double unscaled = 0;
  double fixedReal = 0;
  float scale = 1;
  uint64_t frames = 0;
  std::function<double()> realSource;
};
Clocks& C() {
  static Clocks c;
  return c;
}
}  // namespace

float Time::deltaTime() { return kFixedStep * C().scale; }
float Time::unscaledDeltaTime() { return kFixedStep; }
float Time::time() { return static_cast<float>(C().time); }
float Time::unscaledTime() { return static_cast<float>(C().unscaled); }
float Time::realtimeSinceStartup() { return static_cast<float>(C().realSource ? C().realSource() : C().fixedReal); }
float Time::timeScale() { return C().scale; }
// A negative scale becomes 0, so scaled time can pause but not run backward.
void Time::setTimeScale(float scale) { C().scale = scale < 0 ? 0 : scale; }
uint64_t Time::frameCount() { return C().frames; }
void Time::SetRealtimeSource(std::function<double()> source) { C().realSource = std::move(source); }

void Time::AdvanceFrame() {
  Clocks& c = C();
  // At scale 0.5, 60 frames add 0.5 s here and 1 s to the unscaled clock.
  c.time += static_cast<double>(kFixedStep) * c.scale;
  c.unscaled += kFixedStep;
  c.fixedReal += kFixedStep;
  ++c.frames;
}
void Time::Reset() {
  Clocks& c = C();
  c.time = c.unscaled = c.fixedReal = 0;
  c.scale = 1;
  c.frames = 0;
  // The real-time source is dropped as well, so it has to be set again after a reset.
  c.realSource = nullptr;
}

}  // namespace engine
