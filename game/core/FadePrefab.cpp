/*
 * Drives its own FadeRamp from frame time and draws it in the GUI pass. Requests set the ramp
 * going, Update moves it on by one frame, and the object is destroyed when the ramp ends unless
 * SetDestroy(false) was called. No start time is kept, since the ramp's own elapsed time serves as
 * the clock.
 */
#include "game/core/FadePrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/core/Fade.h"

namespace game {

void FadePrefab::Awake() {
  ramp = FadeRamp("FadePrefab");
  ramp.SetTexture(Fade::LoadOverlayTexture());
  // This overwrites an earlier SetDestroy, so that call counts only after Awake.
  isDestroy = true;
}

void FadePrefab::Update() {
  // Frame time: the flash stands still while the time scale is 0.
  const float elapsed = ramp.GetElapsed() + engine::Time::deltaTime();
  // With endPastOne set, a ramp that lands exactly on its length gets one more frame: at 0.125
  // seconds and frames of 0.0625, the second frame gives ratio 1 and the third ends it.
  if (ramp.Advance(elapsed, true) == FadeRamp::Step::Ended && isDestroy) engine::Destroy(&gameObject());
}

void FadePrefab::OnGUI() { ramp.Draw(); }

void FadePrefab::FadeRequest(EnumFade fadeType, float time) { ramp.Request(fadeType, time); }

void FadePrefab::FadeRequest(EnumFade fadeType) { FadeRequest(fadeType, DEFAULT_FADE_TIME); }

void FadePrefab::SetFadeColor(float r, float g, float b) { ramp.SetColor(r, g, b); }

void FadePrefab::RequestFadeInWhite() { RequestFadeInWhite(DEFAULT_FADE_TIME); }
void FadePrefab::RequestFadeInBlack() { RequestFadeInBlack(DEFAULT_FADE_TIME); }
void FadePrefab::RequestFadeOutWhite() { RequestFadeOutWhite(DEFAULT_FADE_TIME); }
void FadePrefab::RequestFadeOutBlack() { RequestFadeOutBlack(DEFAULT_FADE_TIME); }

void FadePrefab::RequestFadeInWhite(float time) { ramp.Request(EnumFade::FADE_IN, time, 1, 1, 1); }
void FadePrefab::RequestFadeInBlack(float time) { ramp.Request(EnumFade::FADE_IN, time, 0, 0, 0); }
void FadePrefab::RequestFadeOutWhite(float time) { ramp.Request(EnumFade::FADE_OUT, time, 1, 1, 1); }
void FadePrefab::RequestFadeOutBlack(float time) { ramp.Request(EnumFade::FADE_OUT, time, 0, 0, 0); }

void FadePrefab::RequestFadeALL(float time) { ramp.RequestAll(time); }

void FadePrefab::RegisterTemplate() {
  engine::Resources::Register<engine::Prefab>(kTemplateName, [] {
    return std::make_shared<engine::Prefab>(kTemplateName,
                                            [](engine::GameObject& root) { root.AddComponent<FadePrefab>(); });
  });
}

}  // namespace game
