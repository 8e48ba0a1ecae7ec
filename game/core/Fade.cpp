#include "game/core/Fade.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/gui/GUI.h"
#include "engine/render/Texture.h"
#include "game/core/TextureManager.h"

namespace game {

namespace {

constexpr const char* kFadeTexture = "True/Effect/Fade";
constexpr int kFadeDepth = -1000;

struct FadeState {
  std::shared_ptr<engine::Texture> fadeTexture;
  float fadeA = 0;
  float fadeR = 0, fadeG = 0, fadeB = 0;
  float fadeTime = Fade::DEFAULT_FADE_TIME;
  float elapsedTime = 0;
  float startTime = 0;
  EnumFade fadeDirection = EnumFade::FADE_STOP;
  bool allFlag = false;
  bool isRun = false;
};

FadeState state;

// A zero time finishes at the next step; negative or NaN times are caller mistakes.
float SafeFadeTime(float time) {
  if (std::isnan(time) || time < 0) {
    std::ostringstream line;
    line << "Fade: invalid fade time " << time << ", fading at once";
    engine::Debug::LogWarning(line.str());
    return 0;
  }
  return time;
}

// Starts a ramp without touching allFlag, so the in half of an out-then-in keeps it.
void StartRamp(EnumFade fadeType, float time) {
  const int direction = static_cast<int>(fadeType);
  if (direction == 0) {
    // Stopping must not leave isRun set with nothing left to end it.
    state.fadeDirection = EnumFade::FADE_STOP;
    state.elapsedTime = 0;
    state.allFlag = false;
    state.isRun = false;
    return;
  }
  state.isRun = true;
  state.fadeTime = SafeFadeTime(time);
  state.elapsedTime = 0;
  state.startTime = engine::Time::realtimeSinceStartup();
  if (direction < 0) {
    state.fadeDirection = EnumFade::FADE_IN;
    state.fadeA = 1;
  } else {
    state.fadeDirection = EnumFade::FADE_OUT;
    state.fadeA = 0;
  }
}

}  // namespace

void Fade::Init() {
  state.elapsedTime = 0;
  state.fadeTime = DEFAULT_FADE_TIME;
  state.fadeDirection = EnumFade::FADE_STOP;
  // With the ramp stopped nothing would ever clear isRun, and the new scene would wait forever.
  state.allFlag = false;
  state.isRun = false;
  state.fadeTexture = LoadOverlayTexture();
}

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
  if (state.fadeDirection == EnumFade::FADE_STOP) return;
  state.elapsedTime = engine::Time::realtimeSinceStartup() - state.startTime;
  const float ratio = state.fadeTime > 0 ? state.elapsedTime / state.fadeTime : 1.0f;
  // A clock that went back must not push the alpha out of 0..1.
  const float m = std::clamp(ratio, 0.0f, 1.0f);
  state.fadeA = state.fadeDirection == EnumFade::FADE_IN ? 1 - m : m;
  if (ratio < 1) return;
  if (state.fadeDirection == EnumFade::FADE_OUT && state.allFlag) {
    std::ostringstream line;
    line << "fadeTime: " << state.fadeTime;
    engine::Debug::Log(line.str());
    StartRamp(EnumFade::FADE_IN, state.fadeTime);
    return;
  }
  state.fadeDirection = EnumFade::FADE_STOP;
  state.elapsedTime = 0;
  state.allFlag = false;
  state.isRun = false;
}

void Fade::DrawGUI() {
  if (state.fadeA <= 0) return;
  engine::GUI::setDepth(kFadeDepth);
  engine::GUI::setColor(engine::Color(state.fadeR, state.fadeG, state.fadeB, state.fadeA));
  const auto width = static_cast<float>(engine::Screen::width());
  const auto height = static_cast<float>(engine::Screen::height());
  engine::GUI::DrawTexture(engine::Rect(0, 0, width, height), state.fadeTexture.get());
}

void Fade::FadeRequest(EnumFade fadeType, float time) {
  // A new request replaces the whole running ramp, the in half of an out-then-in included.
  state.allFlag = false;
  StartRamp(fadeType, time);
}

void Fade::FadeRequest(EnumFade fadeType) { FadeRequest(fadeType, DEFAULT_FADE_TIME); }

bool Fade::IsRun() { return state.isRun; }

float Fade::GetAlpha() { return state.fadeA; }

void Fade::SetFadeColor(float r, float g, float b) {
  state.fadeR = r;
  state.fadeG = g;
  state.fadeB = b;
}

void Fade::RequestFadeInWhite() { RequestFadeInWhite(DEFAULT_FADE_TIME); }
void Fade::RequestFadeInBlack() { RequestFadeInBlack(DEFAULT_FADE_TIME); }
void Fade::RequestFadeOutWhite() { RequestFadeOutWhite(DEFAULT_FADE_TIME); }
void Fade::RequestFadeOutBlack() { RequestFadeOutBlack(DEFAULT_FADE_TIME); }

void Fade::RequestFadeInWhite(float time) {
  SetFadeColor(1, 1, 1);
  FadeRequest(EnumFade::FADE_IN, time);
}

void Fade::RequestFadeInBlack(float time) {
  SetFadeColor(0, 0, 0);
  FadeRequest(EnumFade::FADE_IN, time);
}

void Fade::RequestFadeOutWhite(float time) {
  SetFadeColor(1, 1, 1);
  FadeRequest(EnumFade::FADE_OUT, time);
}

void Fade::RequestFadeOutBlack(float time) {
  SetFadeColor(0, 0, 0);
  FadeRequest(EnumFade::FADE_OUT, time);
}

void Fade::RequestFadeALL(float time) {
  StartRamp(EnumFade::FADE_OUT, time * 0.5f);
  state.allFlag = true;
}

void Fade::Reset() { state = FadeState{}; }

}  // namespace game
