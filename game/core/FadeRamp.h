#pragma once
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "game/core/EnumFade.h"

namespace game {

// The ramp both fades share: a tinted full-screen overlay whose alpha runs 0 -> 1 (out) or
// 1 -> 0 (in) over a time, optionally out and then in again. The owner supplies the clock.
class FadeRamp {
 public:
  static constexpr float DEFAULT_FADE_TIME = 0.125f;

  // `owner` names the fade in log lines.
  explicit FadeRamp(std::string owner) : owner_(std::move(owner)) {}

  // A request replaces a running ramp at once, the in half of an out-then-in included.
  // FADE_STOP ends any ramp and keeps the alpha. Negative or NaN times fade at once (logged).
  void Request(EnumFade fadeType, float time);
  // The same in a colour.
  void Request(EnumFade fadeType, float time, float r, float g, float b);
  // Out over half the time, then in over the other half; the colour stays as it is.
  void RequestAll(float time);
  // Ends any ramp and restores the default time; alpha and colour stay.
  void Stop();
  void SetColor(float r, float g, float b);

  enum class Step { Idle, Running, TurnedIn, Ended };
  // Moves the ramp to `elapsed` seconds into it. With `endPastOne` the ramp ends only once the
  // ratio is above 1, otherwise when it reaches 1. TurnedIn: the out half of an out-then-in
  // ended and the in half starts now.
  Step Advance(float elapsed, bool endPastOne);

  // Draws the overlay in front of all GUI drawing while its alpha is above 0.
  void Draw() const;

  bool IsRun() const { return isRun_; }
  float GetAlpha() const { return alpha_; }
  EnumFade GetDirection() const { return direction_; }
  float GetElapsed() const { return elapsed_; }
  float GetFadeTime() const { return fadeTime_; }
  void SetTexture(std::shared_ptr<engine::Texture> texture) { texture_ = std::move(texture); }

 private:
  // Starts a ramp without touching allFlag_, so the in half of an out-then-in keeps it.
  void Start(EnumFade fadeType, float time);
  float SafeFadeTime(float time) const;

  std::string owner_;
  std::shared_ptr<engine::Texture> texture_;
  float alpha_ = 0;
  float r_ = 0, g_ = 0, b_ = 0;
  float fadeTime_ = DEFAULT_FADE_TIME;
  float elapsed_ = 0;
  EnumFade direction_ = EnumFade::FADE_STOP;
  bool allFlag_ = false;
  bool isRun_ = false;
};

}  // namespace game
