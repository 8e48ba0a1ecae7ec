#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"
#include "game/core/EnumFade.h"
#include "game/core/FadeRamp.h"

namespace game {

// The fade overlay as a component, for short colour flashes (red on damage, white on a
// formation change). Timed by frame time, so a flash stands still while the time scale is 0.
// Unless told otherwise it removes its own object when the ramp ends.
class FadePrefab : public engine::Behaviour {
 public:
  static constexpr float DEFAULT_FADE_TIME = FadeRamp::DEFAULT_FADE_TIME;
  // The template name the stage set-up loads.
  static constexpr const char* kTemplateName = "FadePrefab";

  void Awake() override;
  void Update() override;
  void OnGUI() override;

  void FadeRequest(EnumFade fadeType, float time);
  void FadeRequest(EnumFade fadeType);
  bool IsRun() const { return ramp.IsRun(); }
  float GetAlpha() const { return ramp.GetAlpha(); }
  EnumFade GetDirection() const { return ramp.GetDirection(); }
  void SetFadeColor(float r, float g, float b);
  void SetDestroy(bool flag) { isDestroy = flag; }

  void RequestFadeInWhite();
  void RequestFadeInBlack();
  void RequestFadeOutWhite();
  void RequestFadeOutBlack();
  void RequestFadeInWhite(float time);
  void RequestFadeInBlack(float time);
  void RequestFadeOutWhite(float time);
  void RequestFadeOutBlack(float time);
  void RequestFadeALL(float time);

  // Registers the template "FadePrefab": one object carrying this component.
  static void RegisterTemplate();

 private:
  FadeRamp ramp{"FadePrefab"};
  bool isDestroy = true;
};

}  // namespace game
