#include "game/core/FadePrefab.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/gui/GUI.h"
#include "game/core/Fade.h"

namespace game {

namespace {

constexpr int kFadeDepth = -1000;

float SafeFadeTime(float time) {
  if (std::isnan(time) || time < 0) {
    std::ostringstream line;
    line << "FadePrefab: invalid fade time " << time << ", fading at once";
    engine::Debug::LogWarning(line.str());
    return 0;
  }
  return time;
}

}  // namespace

void FadePrefab::Awake() {
  elapsedTime = 0;
  fadeDirection = EnumFade::FADE_STOP;
  fadeTime = DEFAULT_FADE_TIME;
  isDestroy = true;
  fadeTexture = Fade::LoadOverlayTexture();
  fadeA = 0;
  fadeR = fadeG = fadeB = 0;
}

void FadePrefab::Update() {
  if (fadeDirection == EnumFade::FADE_STOP) return;
  elapsedTime += engine::Time::deltaTime();
  // A zero-length ramp is over at its first step.
  const float ratio = fadeTime > 0 ? elapsedTime / fadeTime : 2.0f;
  const float m = std::clamp(ratio, 0.0f, 1.0f);
  fadeA = fadeDirection == EnumFade::FADE_IN ? 1 - m : m;
  if (ratio <= 1) return;
  if (fadeDirection == EnumFade::FADE_OUT && allFlag) {
    isRun = true;
    elapsedTime = 0;
    fadeDirection = EnumFade::FADE_IN;
    fadeA = 1;
    return;
  }
  fadeDirection = EnumFade::FADE_STOP;
  elapsedTime = 0;
  allFlag = false;
  isRun = false;
  if (isDestroy) engine::Destroy(&gameObject());
}

void FadePrefab::OnGUI() {
  if (fadeA <= 0) return;
  engine::GUI::setDepth(kFadeDepth);
  engine::GUI::setColor(engine::Color(fadeR, fadeG, fadeB, fadeA));
  const auto width = static_cast<float>(engine::Screen::width());
  const auto height = static_cast<float>(engine::Screen::height());
  engine::GUI::DrawTexture(engine::Rect(0, 0, width, height), fadeTexture.get());
}

void FadePrefab::FadeRequest(EnumFade fadeType, float time) {
  const int direction = static_cast<int>(fadeType);
  allFlag = false;
  elapsedTime = 0;
  if (direction == 0) {
    // Stopping must not leave isRun set with nothing left to end it.
    fadeDirection = EnumFade::FADE_STOP;
    isRun = false;
    return;
  }
  isRun = true;
  fadeTime = SafeFadeTime(time);
  if (direction < 0) {
    fadeDirection = EnumFade::FADE_IN;
    fadeA = 1;
  } else {
    fadeDirection = EnumFade::FADE_OUT;
    fadeA = 0;
  }
}

void FadePrefab::FadeRequest(EnumFade fadeType) { FadeRequest(fadeType, DEFAULT_FADE_TIME); }

void FadePrefab::SetFadeColor(float r, float g, float b) {
  fadeR = r;
  fadeG = g;
  fadeB = b;
}

void FadePrefab::RequestFadeInWhite() { RequestFadeInWhite(DEFAULT_FADE_TIME); }
void FadePrefab::RequestFadeInBlack() { RequestFadeInBlack(DEFAULT_FADE_TIME); }
void FadePrefab::RequestFadeOutWhite() { RequestFadeOutWhite(DEFAULT_FADE_TIME); }
void FadePrefab::RequestFadeOutBlack() { RequestFadeOutBlack(DEFAULT_FADE_TIME); }

void FadePrefab::RequestFadeInWhite(float time) {
  SetFadeColor(1, 1, 1);
  FadeRequest(EnumFade::FADE_IN, time);
}

void FadePrefab::RequestFadeInBlack(float time) {
  SetFadeColor(0, 0, 0);
  FadeRequest(EnumFade::FADE_IN, time);
}

void FadePrefab::RequestFadeOutWhite(float time) {
  SetFadeColor(1, 1, 1);
  FadeRequest(EnumFade::FADE_OUT, time);
}

void FadePrefab::RequestFadeOutBlack(float time) {
  SetFadeColor(0, 0, 0);
  FadeRequest(EnumFade::FADE_OUT, time);
}

void FadePrefab::RequestFadeALL(float time) {
  FadeRequest(EnumFade::FADE_OUT, time * 0.5f);
  allFlag = true;
}

void FadePrefab::RegisterTemplate() {
  engine::Resources::Register<engine::Prefab>(kTemplateName, [] {
    return std::make_shared<engine::Prefab>(kTemplateName,
                                            [](engine::GameObject& root) { root.AddComponent<FadePrefab>(); });
  });
}

}  // namespace game
