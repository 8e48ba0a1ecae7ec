/*
 * Runs the one screen fade by feeding the real-time clock into a shared FadeRamp. Each request
 * sets up the ramp and then notes the current time through Started, and Update hands the ramp the
 * seconds since that moment. The ramp does the alpha and the drawing; the state here is just the
 * ramp and its start time.
 */
#include "game/core/Fade.h"

#include <memory>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "game/core/FadeRamp.h"
#include "game/core/TextureManager.h"

namespace game {

namespace {

constexpr const char* kFadeTexture = "True/Effect/Fade";

// The ramp runs on the real-time clock from the moment of each request.
struct FadeState {
  FadeRamp ramp{"Fade"};
  float startTime = 0;
};

FadeState state;

// Has to follow each request: without it the ramp would measure from an older start and could end
// on its next step.
void Started() { state.startTime = engine::Time::realtimeSinceStartup(); }

}  // namespace

void Fade::Init() {
  // With the ramp stopped nothing would ever clear isRun, and the new scene would wait forever.
  state.ramp.Stop();
  state.ramp.SetTexture(LoadOverlayTexture());
}

// The cache is asked on each call, so the real picture is used as soon as it loads; the white
// substitute is built once and shared.
std::shared_ptr<engine::Texture> Fade::LoadOverlayTexture() {
  if (auto texture = TextureManager::LoadTexture(kFadeTexture)) return texture;
  static const std::shared_ptr<engine::Texture> plain = [] {
    auto white = std::make_shared<engine::Texture>(1, 1, "FadePlain");
    white->SetPixel(0, 0, engine::Color::White());
    return white;
  }();
  return plain;
}

void Fade::Update() {
  const float elapsed = engine::Time::realtimeSinceStartup() - state.startTime;
  // Just the turn from out to in needs work here, because the in half measures its time from its
  // own start.
  if (state.ramp.Advance(elapsed, false) != FadeRamp::Step::TurnedIn) return;
  std::ostringstream line;
  line << "fadeTime: " << state.ramp.GetFadeTime();
  engine::Debug::Log(line.str());
  // Without the new start time, the out half's seconds would count again and the in half would be
  // over at once.
  Started();
}

void Fade::DrawGUI() { state.ramp.Draw(); }

void Fade::FadeRequest(EnumFade fadeType, float time) {
  state.ramp.Request(fadeType, time);
  Started();
}

void Fade::FadeRequest(EnumFade fadeType) { FadeRequest(fadeType, DEFAULT_FADE_TIME); }

bool Fade::IsRun() { return state.ramp.IsRun(); }

float Fade::GetAlpha() { return state.ramp.GetAlpha(); }

void Fade::SetFadeColor(float r, float g, float b) { state.ramp.SetColor(r, g, b); }

void Fade::RequestFadeInWhite() { RequestFadeInWhite(DEFAULT_FADE_TIME); }
void Fade::RequestFadeInBlack() { RequestFadeInBlack(DEFAULT_FADE_TIME); }
void Fade::RequestFadeOutWhite() { RequestFadeOutWhite(DEFAULT_FADE_TIME); }
void Fade::RequestFadeOutBlack() { RequestFadeOutBlack(DEFAULT_FADE_TIME); }

void Fade::RequestFadeInWhite(float time) {
  state.ramp.Request(EnumFade::FADE_IN, time, 1, 1, 1);
  Started();
}

void Fade::RequestFadeInBlack(float time) {
  state.ramp.Request(EnumFade::FADE_IN, time, 0, 0, 0);
  Started();
}

void Fade::RequestFadeOutWhite(float time) {
  state.ramp.Request(EnumFade::FADE_OUT, time, 1, 1, 1);
  Started();
}

void Fade::RequestFadeOutBlack(float time) {
  state.ramp.Request(EnumFade::FADE_OUT, time, 0, 0, 0);
  Started();
}

void Fade::RequestFadeALL(float time) {
  state.ramp.RequestAll(time);
  Started();
}

void Fade::Reset() { state = FadeState{}; }

}  // namespace game
