/*
 * Turns an elapsed time into the alpha of a coloured full-screen overlay. A request sets the
 * direction, length and starting alpha; the owner then calls Advance with its own clock and draws
 * the result with Draw. When the ramp ends the alpha stays where it is, so a finished fade-out
 * keeps covering the screen.
 */
#include "game/core/FadeRamp.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/gui/GUI.h"

namespace game {

namespace {
constexpr int kFadeDepth = -1000;
}  // namespace

// A length of 0 makes Advance finish at its first step, so a bad time still brings the fade to its
// end state.
float FadeRamp::SafeFadeTime(float time) const {
  if (std::isnan(time) || time < 0) {
    std::ostringstream line;
    line << owner_ << ": invalid fade time " << time << ", fading at once";
    engine::Debug::LogWarning(line.str());
    return 0;
  }
  return time;
}

void FadeRamp::Start(EnumFade fadeType, float time) {
  const int direction = static_cast<int>(fadeType);
  elapsed_ = 0;
  if (direction == 0) {
    // Stopping must not leave isRun set with nothing left to end it.
    direction_ = EnumFade::FADE_STOP;
    allFlag_ = false;
    isRun_ = false;
    return;
  }
  // The alpha jumps to the ramp's starting value here, whatever an interrupted ramp had reached.
  isRun_ = true;
  fadeTime_ = SafeFadeTime(time);
  if (direction < 0) {
    direction_ = EnumFade::FADE_IN;
    alpha_ = 1;
  } else {
    direction_ = EnumFade::FADE_OUT;
    alpha_ = 0;
  }
}

void FadeRamp::Request(EnumFade fadeType, float time) {
  // Clearing the flag keeps a new fade-out from turning into the in half of an earlier RequestAll.
  allFlag_ = false;
  Start(fadeType, time);
}

void FadeRamp::Request(EnumFade fadeType, float time, float r, float g, float b) {
  SetColor(r, g, b);
  Request(fadeType, time);
}

void FadeRamp::RequestAll(float time) {
  // RequestAll(1) runs out for 0.5 seconds and in for 0.5.
  Start(EnumFade::FADE_OUT, time * 0.5f);
  allFlag_ = true;
}

void FadeRamp::Stop() {
  elapsed_ = 0;
  fadeTime_ = DEFAULT_FADE_TIME;
  direction_ = EnumFade::FADE_STOP;
  allFlag_ = false;
  isRun_ = false;
}

void FadeRamp::SetColor(float r, float g, float b) {
  r_ = r;
  g_ = g;
  b_ = b;
}

FadeRamp::Step FadeRamp::Advance(float elapsed, bool endPastOne) {
  if (direction_ == EnumFade::FADE_STOP) return Step::Idle;
  elapsed_ = elapsed;
  // A zero-length ramp is over at its first step.
  const float ratio = fadeTime_ > 0 ? elapsed_ / fadeTime_ : 2.0f;
  // A clock that went back must not push the alpha out of 0..1.
  const float m = std::clamp(ratio, 0.0f, 1.0f);
  alpha_ = direction_ == EnumFade::FADE_IN ? 1 - m : m;
  // The unclamped ratio is compared, because the clamped one could never pass 1.
  if (endPastOne ? ratio <= 1 : ratio < 1) return Step::Running;
  if (direction_ == EnumFade::FADE_OUT && allFlag_) {
    // fadeTime_ already holds half of the requested time, so it is passed on without halving it
    // again.
    Start(EnumFade::FADE_IN, fadeTime_);
    return Step::TurnedIn;
  }
  direction_ = EnumFade::FADE_STOP;
  elapsed_ = 0;
  allFlag_ = false;
  isRun_ = false;
  return Step::Ended;
}

void FadeRamp::Draw() const {
  if (alpha_ <= 0) return;
  engine::GUI::setDepth(kFadeDepth);
  engine::GUI::setColor(engine::Color(r_, g_, b_, alpha_));
  const auto width = static_cast<float>(engine::Screen::width());
  const auto height = static_cast<float>(engine::Screen::height());
  engine::GUI::DrawTexture(engine::Rect(0, 0, width, height), texture_.get());
}

}  // namespace game
